/*
 * The "DES" secret key factory: DESKeySpec and raw SecretKeySpec keys, both ways. Keys it makes
 * are the first 8 bytes given, with their parity bits set.
 */
package norq.security.provider;

import java.security.InvalidKeyException;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import javax.crypto.SecretKey;
import javax.crypto.SecretKeyFactorySpi;
import javax.crypto.spec.DESKeySpec;
import javax.crypto.spec.SecretKeySpec;

public final class DESKeyFactory extends SecretKeyFactorySpi {
    public DESKeyFactory() {
    }

    private static boolean isDES(String name) {
        return name != null && name.equalsIgnoreCase("DES");
    }

    protected SecretKey engineGenerateSecret(KeySpec keySpec) throws InvalidKeySpecException {
        byte[] raw;
        if (keySpec instanceof DESKeySpec) {
            raw = ((DESKeySpec) keySpec).getKey();
        } else if (keySpec instanceof SecretKeySpec && isDES(((SecretKeySpec) keySpec).getAlgorithm())) {
            raw = ((SecretKeySpec) keySpec).getEncoded();
        } else {
            throw new InvalidKeySpecException("Inappropriate key specification");
        }
        if (raw.length < DESKeySpec.DES_KEY_LEN) {
            throw new InvalidKeySpecException("Wrong key size");
        }
        return parityAdjusted(raw);
    }

    protected KeySpec engineGetKeySpec(SecretKey key, Class keySpec) throws InvalidKeySpecException {
        if (key == null || keySpec == null || !isDES(key.getAlgorithm()) || !"RAW".equalsIgnoreCase(key.getFormat())) {
            throw new InvalidKeySpecException("Inappropriate key format/algorithm");
        }
        if (!keySpec.isAssignableFrom(DESKeySpec.class)) {
            throw new InvalidKeySpecException("Inappropriate key specification");
        }
        try {
            return new DESKeySpec(key.getEncoded());
        } catch (InvalidKeyException e) {
            throw new InvalidKeySpecException("Wrong key size", e);
        }
    }

    protected SecretKey engineTranslateKey(SecretKey key) throws InvalidKeyException {
        if (key == null || !isDES(key.getAlgorithm()) || !"RAW".equalsIgnoreCase(key.getFormat())) {
            throw new InvalidKeyException("Inappropriate key format/algorithm");
        }
        byte[] raw = key.getEncoded();
        if (raw == null || raw.length < DESKeySpec.DES_KEY_LEN) {
            throw new InvalidKeyException("Wrong key size");
        }
        return parityAdjusted(raw);
    }

    private static SecretKey parityAdjusted(byte[] raw) {
        byte[] key = new byte[DESKeySpec.DES_KEY_LEN];
        System.arraycopy(raw, 0, key, 0, key.length);
        java.util.Arrays.fill(raw, (byte) 0);
        KeyGenerators.setParity(key);
        SecretKey result = new SecretKeySpec(key, "DES");
        java.util.Arrays.fill(key, (byte) 0);
        return result;
    }
}
