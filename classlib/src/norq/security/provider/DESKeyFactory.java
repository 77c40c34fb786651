/* The "DES" secret key factory: DESKeySpec and raw SecretKeySpec keys. */
package norq.security.provider;

import java.security.InvalidKeyException;
import java.security.spec.KeySpec;
import javax.crypto.spec.DESKeySpec;

public final class DESKeyFactory extends DESFamilyKeyFactory {
    public DESKeyFactory() {
        super("DES", DESKeySpec.DES_KEY_LEN, DESKeySpec.class);
    }

    boolean isAlgorithm(String name) {
        return name != null && name.equalsIgnoreCase("DES");
    }

    byte[] keyOf(KeySpec keySpec) {
        return ((DESKeySpec) keySpec).getKey();
    }

    KeySpec specOf(byte[] key) throws InvalidKeyException {
        return new DESKeySpec(key);
    }
}
