/*
 * The "DESede" secret key factory: DESedeKeySpec and raw SecretKeySpec keys, both ways. Keys it
 * makes have their parity bits set.
 */
package norq.security.provider;

import java.security.InvalidKeyException;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactorySpi;
import javax.crypto.spec.DESedeKeySpec;
import javax.crypto.spec.SecretKeySpec;

public final class DESedeKeyFactory extends SecretKeyFactorySpi {
    public DESedeKeyFactory() {
    }

    private static boolean isDESede(String name) {
        return name != null && (name.equalsIgnoreCase("DESede") || name.equalsIgnoreCase("TripleDES"));
    }

    protected SecretKey engineGenerateSecret(KeySpec keySpec) throws InvalidKeySpecException {
        byte[] raw;
        if (keySpec instanceof DESedeKeySpec) {
            raw = ((DESedeKeySpec) keySpec).getKey();
        } else if (keySpec instanceof SecretKeySpec && isDESede(((SecretKeySpec) keySpec).getAlgorithm())) {
            raw = ((SecretKeySpec) keySpec).getEncoded();
        } else {
            throw new InvalidKeySpecException("Inappropriate key specification");
        }
        if (raw.length < DESedeKeySpec.DES_EDE_KEY_LEN) {
            throw new InvalidKeySpecException("Wrong key size");
        }
        return parityAdjusted(raw);
    }

    protected KeySpec engineGetKeySpec(SecretKey key, Class keySpec) throws InvalidKeySpecException {
        if (key == null || keySpec == null || !isDESede(key.getAlgorithm()) || !"RAW".equalsIgnoreCase(key.getFormat())) {
            throw new InvalidKeySpecException("Inappropriate key format/algorithm");
        }
        if (!keySpec.isAssignableFrom(DESedeKeySpec.class)) {
            throw new InvalidKeySpecException("Inappropriate key specification");
        }
        try {
            return new DESedeKeySpec(key.getEncoded());
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException("Wrong key size", e);
        }
    }

    protected SecretKey engineTranslateKey(SecretKey key) throws InvalidKeyException {
        if (key == null || !isDESede(key.getAlgorithm()) || !"RAW".equalsIgnoreCase(key.getFormat())) {
            throw new InvalidKeyException("Inappropriate key format/algorithm");
        }
        byte[] raw = key.getEncoded();
        if (raw == null || raw.length < DESedeKeySpec.DES_EDE_KEY_LEN) {
            throw new InvalidKeyException("Wrong key size");
        }
        return parityAdjusted(raw);
    }

    private static SecretKey parityAdjusted(byte[] raw) {
        byte[] key = new byte[DESedeKeySpec.DES_EDE_KEY_LEN];
        for (int i = 0; i < key.length; i++) {
            int b = raw[i] & 0xfe;
            key[i] = (byte) (b | ((Integer.bitCount(b) & 1) ^ 1));
        }
        java.util.Arrays.fill(raw, (byte) 0);
        SecretKey result = new SecretKeySpec(key, "DESede");
        java.util.Arrays.fill(key, (byte) 0);
        return result;
    }
}
