/* Validates certification paths with a provider's algorithm ("PKIX"). */
package java.security.cert;

import java.security.AccessController;
import java.security.InvalidAlgorithmParameterException;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.PrivilegedAction;
import java.security.Provider;
import java.security.Security;
import norq.security.EngineLookup;

public class CertPathValidator {
    private final CertPathValidatorSpi spi;
    private final Provider provider;
    private final String algorithm;

    protected CertPathValidator(CertPathValidatorSpi validatorSpi, Provider provider, String algorithm) {
        this.spi = validatorSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static CertPathValidator getInstance(String algorithm) throws NoSuchAlgorithmException {
        return make(EngineLookup.find("CertPathValidator", algorithm, CertPathValidatorSpi.class), algorithm);
    }

    public static CertPathValidator getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return make(EngineLookup.find("CertPathValidator", algorithm, CertPathValidatorSpi.class, provider),
                algorithm);
    }

    public static CertPathValidator getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        return make(EngineLookup.find("CertPathValidator", algorithm, CertPathValidatorSpi.class, provider),
                algorithm);
    }

    private static CertPathValidator make(EngineLookup.Found found, String algorithm) {
        return new CertPathValidator((CertPathValidatorSpi) found.impl, found.provider, algorithm);
    }

    public final Provider getProvider() {
        return provider;
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final CertPathValidatorResult validate(CertPath certPath, CertPathParameters params)
            throws CertPathValidatorException, InvalidAlgorithmParameterException {
        return spi.engineValidate(certPath, params);
    }

    /** The "certpathvalidator.type" security property, or "PKIX". */
    public static final String getDefaultType() {
        return defaultType("certpathvalidator.type", "PKIX");
    }

    static String defaultType(final String property, String fallback) {
        String type = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return Security.getProperty(property);
            }
        });
        return type == null ? fallback : type;
    }
}
