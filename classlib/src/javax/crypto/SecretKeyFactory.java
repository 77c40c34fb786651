/* Conversions between secret keys and KeySpec objects, from the providers. */
package javax.crypto;

import java.security.InvalidKeyException;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import norq.security.EngineLookup;

public class SecretKeyFactory {
    private final SecretKeyFactorySpi spi;
    private final Provider provider;
    private final String algorithm;

    protected SecretKeyFactory(SecretKeyFactorySpi keyFacSpi, Provider provider, String algorithm) {
        this.spi = keyFacSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static final SecretKeyFactory getInstance(String algorithm) throws NoSuchAlgorithmException {
        EngineLookup.Found f = EngineLookup.find("SecretKeyFactory", algorithm, SecretKeyFactorySpi.class);
        return new SecretKeyFactory((SecretKeyFactorySpi) f.impl, f.provider, algorithm);
    }

    public static final SecretKeyFactory getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        EngineLookup.Found f = EngineLookup.find("SecretKeyFactory", algorithm, SecretKeyFactorySpi.class, provider);
        return new SecretKeyFactory((SecretKeyFactorySpi) f.impl, f.provider, algorithm);
    }

    public static final SecretKeyFactory getInstance(String algorithm, Provider provider)
            throws NoSuchAlgorithmException {
        EngineLookup.Found f = EngineLookup.find("SecretKeyFactory", algorithm, SecretKeyFactorySpi.class, provider);
        return new SecretKeyFactory((SecretKeyFactorySpi) f.impl, f.provider, algorithm);
    }

    public final Provider getProvider() {
        return provider;
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final SecretKey generateSecret(KeySpec keySpec) throws InvalidKeySpecException {
        return spi.engineGenerateSecret(keySpec);
    }

    public final KeySpec getKeySpec(SecretKey key, Class keySpec) throws InvalidKeySpecException {
        return spi.engineGetKeySpec(key, keySpec);
    }

    public final SecretKey translateKey(SecretKey key) throws InvalidKeyException {
        return spi.engineTranslateKey(key);
    }
}
