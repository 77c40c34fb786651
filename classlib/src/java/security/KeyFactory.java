/* Key factories: keys from KeySpec objects and back, and keys of other providers translated. */
package java.security;

import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import norq.security.EngineLookup;

public class KeyFactory {
    private final KeyFactorySpi spi;
    private final Provider provider;
    private final String algorithm;

    protected KeyFactory(KeyFactorySpi keyFacSpi, Provider provider, String algorithm) {
        this.spi = keyFacSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static KeyFactory getInstance(String algorithm) throws NoSuchAlgorithmException {
        return make(EngineLookup.find("KeyFactory", algorithm, KeyFactorySpi.class), algorithm);
    }

    public static KeyFactory getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return make(EngineLookup.find("KeyFactory", algorithm, KeyFactorySpi.class, provider), algorithm);
    }

    public static KeyFactory getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        return make(EngineLookup.find("KeyFactory", algorithm, KeyFactorySpi.class, provider), algorithm);
    }

    private static KeyFactory make(EngineLookup.Found found, String algorithm) {
        return new KeyFactory((KeyFactorySpi) found.impl, found.provider, algorithm);
    }

    public final Provider getProvider() {
        return provider;
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final PublicKey generatePublic(KeySpec keySpec) throws InvalidKeySpecException {
        return spi.engineGeneratePublic(keySpec);
    }

    public final PrivateKey generatePrivate(KeySpec keySpec) throws InvalidKeySpecException {
        return spi.engineGeneratePrivate(keySpec);
    }

    public final <T extends KeySpec> T getKeySpec(Key key, Class<T> keySpec) throws InvalidKeySpecException {
        return spi.engineGetKeySpec(key, keySpec);
    }

    public final Key translateKey(Key key) throws InvalidKeyException {
        return spi.engineTranslateKey(key);
    }
}
