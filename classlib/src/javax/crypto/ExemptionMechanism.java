/*
 * An exemption mechanism (key recovery, weakening, escrow) through a provider's
 * ExemptionMechanismSpi. No provider of the library offers one.
 */
package javax.crypto;

import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.spec.AlgorithmParameterSpec;
import norq.security.EngineLookup;

public class ExemptionMechanism {
    private final ExemptionMechanismSpi spi;
    private final Provider provider;
    private final String mechanism;
    private boolean initialized;
    private boolean blobDone;
    private Key keyUsed;

    protected ExemptionMechanism(ExemptionMechanismSpi exmechSpi, Provider provider, String mechanism) {
        this.spi = exmechSpi;
        this.provider = provider;
        this.mechanism = mechanism;
    }

    public static final ExemptionMechanism getInstance(String algorithm) throws NoSuchAlgorithmException {
        EngineLookup.Found f = EngineLookup.find("ExemptionMechanism", algorithm, ExemptionMechanismSpi.class);
        return new ExemptionMechanism((ExemptionMechanismSpi) f.impl, f.provider, algorithm);
    }

    public static final ExemptionMechanism getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        EngineLookup.Found f = EngineLookup.find("ExemptionMechanism", algorithm, ExemptionMechanismSpi.class,
                provider);
        return new ExemptionMechanism((ExemptionMechanismSpi) f.impl, f.provider, algorithm);
    }

    public static final ExemptionMechanism getInstance(String algorithm, Provider provider)
            throws NoSuchAlgorithmException {
        EngineLookup.Found f = EngineLookup.find("ExemptionMechanism", algorithm, ExemptionMechanismSpi.class,
                provider);
        return new ExemptionMechanism((ExemptionMechanismSpi) f.impl, f.provider, algorithm);
    }

    public final String getName() {
        return mechanism;
    }

    public final Provider getProvider() {
        return provider;
    }

    /** Whether a blob was made for exactly this key. */
    public final boolean isCryptoAllowed(Key key) throws ExemptionMechanismException {
        return blobDone && key != null && key.equals(keyUsed);
    }

    public final int getOutputSize(int inputLen) throws IllegalStateException {
        if (!initialized) {
            throw new IllegalStateException("ExemptionMechanism not initialized");
        }
        if (inputLen < 0) {
            throw new IllegalArgumentException("Input size must be equal to or greater than zero");
        }
        return spi.engineGetOutputSize(inputLen);
    }

    public final void init(Key key) throws InvalidKeyException, ExemptionMechanismException {
        blobDone = false;
        spi.engineInit(key);
        keyUsed = key;
        initialized = true;
    }

    public final void init(Key key, AlgorithmParameterSpec params)
            throws InvalidKeyException, InvalidAlgorithmParameterException, ExemptionMechanismException {
        blobDone = false;
        spi.engineInit(key, params);
        keyUsed = key;
        initialized = true;
    }

    public final void init(Key key, AlgorithmParameters params)
            throws InvalidKeyException, InvalidAlgorithmParameterException, ExemptionMechanismException {
        blobDone = false;
        spi.engineInit(key, params);
        keyUsed = key;
        initialized = true;
    }

    public final byte[] genExemptionBlob() throws IllegalStateException, ExemptionMechanismException {
        if (!initialized) {
            throw new IllegalStateException("ExemptionMechanism not initialized");
        }
        byte[] blob = spi.engineGenExemptionBlob();
        blobDone = true;
        return blob;
    }

    public final int genExemptionBlob(byte[] output) throws IllegalStateException, ShortBufferException,
            ExemptionMechanismException {
        return genExemptionBlob(output, 0);
    }

    public final int genExemptionBlob(byte[] output, int outputOffset) throws IllegalStateException,
            ShortBufferException, ExemptionMechanismException {
        if (!initialized) {
            throw new IllegalStateException("ExemptionMechanism not initialized");
        }
        int n = spi.engineGenExemptionBlob(output, outputOffset);
        blobDone = true;
        return n;
    }
}
