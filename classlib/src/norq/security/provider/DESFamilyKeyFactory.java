/*
 * The secret key factories of DES and DESede: their KeySpec classes and raw SecretKeySpec
 * keys, both ways. Keys they make are the first bytes given, as many as the algorithm's key
 * has, with their parity bits set.
 */
package norq.security.provider;

import java.security.InvalidKeyException;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import java.util.Arrays;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactorySpi;
import javax.crypto.spec.SecretKeySpec;

abstract class DESFamilyKeyFactory extends SecretKeyFactorySpi {
    private final String algorithm;
    private final int keyLength;
    private final Class<? extends KeySpec> specClass;

    DESFamilyKeyFactory(String algorithm, int keyLength, Class<? extends KeySpec> specClass) {
        this.algorithm = algorithm;
        this.keyLength = keyLength;
        this.specClass = specClass;
    }

    /** True for the names a key of this algorithm may carry. */
    abstract boolean isAlgorithm(String name);

    /** The key bytes an instance of specClass holds. */
    abstract byte[] keyOf(KeySpec keySpec);

    /** An instance of specClass holding the key bytes. */
    abstract KeySpec specOf(byte[] key) throws InvalidKeyException;

    protected SecretKey engineGenerateSecret(KeySpec keySpec) throws InvalidKeySpecException {
        byte[] raw;
        if (specClass.isInstance(keySpec)) {
            raw = keyOf(keySpec);
        } else if (keySpec instanceof SecretKeySpec && isAlgorithm(((SecretKeySpec) keySpec).getAlgorithm())) {
            raw = ((SecretKeySpec) keySpec).getEncoded();
        } else {
            throw new InvalidKeySpecException("Inappropriate key specification");
        }
        if (raw.length < keyLength) {
            throw new InvalidKeySpecException("Wrong key size");
        }
        return parityAdjusted(raw);
    }

    protected KeySpec engineGetKeySpec(SecretKey key, Class keySpec) throws InvalidKeySpecException {
        if (key == null || keySpec == null || !isAlgorithm(key.getAlgorithm()) || !"RAW".equalsIgnoreCase(key.getFormat())) {
            throw new InvalidKeySpecException("Inappropriate key format/algorithm");
        }
        if (!keySpec.isAssignableFrom(specClass)) {
            throw new InvalidKeySpecException("Inappropriate key specification");
        }
        try {
            return specOf(key.getEncoded());
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException("Wrong key size", e);
        }
    }

    protected SecretKey engineTranslateKey(SecretKey key) throws InvalidKeyException {
        if (key == null || !isAlgorithm(key.getAlgorithm()) || !"RAW".equalsIgnoreCase(key.getFormat())) {
            throw new InvalidKeyException("Inappropriate key format/algorithm");
        }
        byte[] raw = key.getEncoded();
        if (raw == null || raw.length < keyLength) {
            throw new InvalidKeyException("Wrong key size");
        }
        return parityAdjusted(raw);
    }

    private SecretKey parityAdjusted(byte[] raw) {
        byte[] key = new byte[keyLength];
        System.arraycopy(raw, 0, key, 0, key.length);
        Arrays.fill(raw, (byte) 0);
        KeyGenerators.setParity(key);
        SecretKey result = new SecretKeySpec(key, algorithm);
        Arrays.fill(key, (byte) 0);
        return result;
    }
}
