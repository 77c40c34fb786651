/*
 * Key pair generators. getInstance finds the implementation through the installed providers;
 * one that is itself a KeyPairGenerator is handed out directly, any other KeyPairGeneratorSpi
 * is wrapped in a delegate. Without an initialize call the implementation's defaults apply.
 */
package java.security;

import java.security.spec.AlgorithmParameterSpec;
import norq.security.EngineLookup;

public abstract class KeyPairGenerator extends KeyPairGeneratorSpi {
    private final String algorithm;
    Provider provider;

    protected KeyPairGenerator(String algorithm) {
        this.algorithm = algorithm;
    }

    public static KeyPairGenerator getInstance(String algorithm) throws NoSuchAlgorithmException {
        return wrap(EngineLookup.find("KeyPairGenerator", algorithm, KeyPairGeneratorSpi.class), algorithm);
    }

    public static KeyPairGenerator getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return wrap(EngineLookup.find("KeyPairGenerator", algorithm, KeyPairGeneratorSpi.class, provider), algorithm);
    }

    public static KeyPairGenerator getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        return wrap(EngineLookup.find("KeyPairGenerator", algorithm, KeyPairGeneratorSpi.class, provider), algorithm);
    }

    private static KeyPairGenerator wrap(EngineLookup.Found found, String algorithm) {
        KeyPairGenerator g;
        if (found.impl instanceof KeyPairGenerator) {
            g = (KeyPairGenerator) found.impl;
        } else {
            g = new Delegate((KeyPairGeneratorSpi) found.impl, algorithm);
        }
        g.provider = found.provider;
        return g;
    }

    public String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return provider;
    }

    public void initialize(int keysize) {
        initialize(keysize, new SecureRandom());
    }

    public void initialize(int keysize, SecureRandom random) {
    }

    public void initialize(AlgorithmParameterSpec params) throws InvalidAlgorithmParameterException {
        initialize(params, new SecureRandom());
    }

    public void initialize(AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidAlgorithmParameterException {
    }

    public final KeyPair genKeyPair() {
        return generateKeyPair();
    }

    public KeyPair generateKeyPair() {
        return null;
    }

    /** A KeyPairGenerator over an implementation that only extends KeyPairGeneratorSpi. */
    private static final class Delegate extends KeyPairGenerator {
        private final KeyPairGeneratorSpi spi;

        Delegate(KeyPairGeneratorSpi spi, String algorithm) {
            super(algorithm);
            this.spi = spi;
        }

        public void initialize(int keysize, SecureRandom random) {
            spi.initialize(keysize, random);
        }

        public void initialize(AlgorithmParameterSpec params, SecureRandom random)
                throws InvalidAlgorithmParameterException {
            spi.initialize(params, random);
        }

        public KeyPair generateKeyPair() {
            return spi.generateKeyPair();
        }
    }
}
