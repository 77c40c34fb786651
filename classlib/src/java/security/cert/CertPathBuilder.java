/* Builds certification paths with a provider's algorithm ("PKIX"). */
package java.security.cert;

import java.security.InvalidAlgorithmParameterException;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import norq.security.EngineLookup;

public class CertPathBuilder {
    private final CertPathBuilderSpi spi;
    private final Provider provider;
    private final String algorithm;

    protected CertPathBuilder(CertPathBuilderSpi builderSpi, Provider provider, String algorithm) {
        this.spi = builderSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static CertPathBuilder getInstance(String algorithm) throws NoSuchAlgorithmException {
        return make(EngineLookup.find("CertPathBuilder", algorithm, CertPathBuilderSpi.class), algorithm);
    }

    public static CertPathBuilder getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return make(EngineLookup.find("CertPathBuilder", algorithm, CertPathBuilderSpi.class, provider), algorithm);
    }

    public static CertPathBuilder getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        return make(EngineLookup.find("CertPathBuilder", algorithm, CertPathBuilderSpi.class, provider), algorithm);
    }

    private static CertPathBuilder make(EngineLookup.Found found, String algorithm) {
        return new CertPathBuilder((CertPathBuilderSpi) found.impl, found.provider, algorithm);
    }

    public final Provider getProvider() {
        return provider;
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final CertPathBuilderResult build(CertPathParameters params)
            throws CertPathBuilderException, InvalidAlgorithmParameterException {
        return spi.engineBuild(params);
    }

    /** The "certpathbuilder.type" security property, or "PKIX". */
    public static final String getDefaultType() {
        return CertPathValidator.defaultType("certpathbuilder.type", "PKIX");
    }
}
