/*
 * An exemption mechanism (key recovery, weakening, escrow). No provider here offers one, so
 * getInstance always fails; the class exists for Cipher.getExemptionMechanism.
 */
package javax.crypto;

import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;

public class ExemptionMechanism {
    private final ExemptionMechanismSpi spi;
    private final Provider provider;
    private final String mechanism;

    protected ExemptionMechanism(ExemptionMechanismSpi exmechSpi, Provider provider, String mechanism) {
        this.spi = exmechSpi;
        this.provider = provider;
        this.mechanism = mechanism;
    }

    public static final ExemptionMechanism getInstance(String algorithm) throws NoSuchAlgorithmException {
        norq.security.EngineLookup.Found f = norq.security.EngineLookup.find("ExemptionMechanism", algorithm,
                ExemptionMechanismSpi.class);
        return new ExemptionMechanism((ExemptionMechanismSpi) f.impl, f.provider, algorithm);
    }

    public static final ExemptionMechanism getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        norq.security.EngineLookup.Found f = norq.security.EngineLookup.find("ExemptionMechanism", algorithm,
                ExemptionMechanismSpi.class, provider);
        return new ExemptionMechanism((ExemptionMechanismSpi) f.impl, f.provider, algorithm);
    }

    public static final ExemptionMechanism getInstance(String algorithm, Provider provider)
            throws NoSuchAlgorithmException {
        norq.security.EngineLookup.Found f = norq.security.EngineLookup.find("ExemptionMechanism", algorithm,
                ExemptionMechanismSpi.class, provider);
        return new ExemptionMechanism((ExemptionMechanismSpi) f.impl, f.provider, algorithm);
    }

    public final String getName() {
        return mechanism;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final int getOutputSize(int inputLen) {
        return spi.engineGetOutputSize(inputLen);
    }
}
