/* The "DESede" secret key factory: DESedeKeySpec and raw SecretKeySpec keys. */
package norq.security.provider;

import java.security.InvalidKeyException;
import java.security.spec.KeySpec;
import javax.crypto.spec.DESedeKeySpec;

public final class DESedeKeyFactory extends DESFamilyKeyFactory {
    public DESedeKeyFactory() {
        super("DESede", DESedeKeySpec.DES_EDE_KEY_LEN, DESedeKeySpec.class);
    }

    boolean isAlgorithm(String name) {
        return name != null && (name.equalsIgnoreCase("DESede") || name.equalsIgnoreCase("TripleDES"));
    }

    byte[] keyOf(KeySpec keySpec) {
        return ((DESedeKeySpec) keySpec).getKey();
    }

    KeySpec specOf(byte[] key) throws InvalidKeyException {
        return new DESedeKeySpec(key);
    }
}
