/* Secret key generators from the providers; without init they use their default key size. */
package javax.crypto;

import java.security.InvalidAlgorithmParameterException;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import norq.security.EngineLookup;

public class KeyGenerator {
    private final KeyGeneratorSpi spi;
    private final Provider provider;
    private final String algorithm;

    protected KeyGenerator(KeyGeneratorSpi keyGenSpi, Provider provider, String algorithm) {
        this.spi = keyGenSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static final KeyGenerator getInstance(String algorithm) throws NoSuchAlgorithmException {
        EngineLookup.Found f = EngineLookup.find("KeyGenerator", algorithm, KeyGeneratorSpi.class);
        return new KeyGenerator((KeyGeneratorSpi) f.impl, f.provider, algorithm);
    }

    public static final KeyGenerator getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        EngineLookup.Found f = EngineLookup.find("KeyGenerator", algorithm, KeyGeneratorSpi.class, provider);
        return new KeyGenerator((KeyGeneratorSpi) f.impl, f.provider, algorithm);
    }

    public static final KeyGenerator getInstance(String algorithm, Provider provider)
            throws NoSuchAlgorithmException {
        EngineLookup.Found f = EngineLookup.find("KeyGenerator", algorithm, KeyGeneratorSpi.class, provider);
        return new KeyGenerator((KeyGeneratorSpi) f.impl, f.provider, algorithm);
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final void init(SecureRandom random) {
        spi.engineInit(random);
    }

    public final void init(AlgorithmParameterSpec params) throws InvalidAlgorithmParameterException {
        spi.engineInit(params, new SecureRandom());
    }

    public final void init(AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        spi.engineInit(params, random);
    }

    public final void init(int keysize) {
        spi.engineInit(keysize, new SecureRandom());
    }

    public final void init(int keysize, SecureRandom random) {
        spi.engineInit(keysize, random);
    }

    public final SecretKey generateKey() {
        return spi.engineGenerateKey();
    }
}
