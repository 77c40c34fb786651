/* A triple-DES key: 24 bytes, three DES keys in a row. */
package javax.crypto.spec;

import java.security.InvalidKeyException;

public class DESedeKeySpec implements java.security.spec.KeySpec {
    public static final int DES_EDE_KEY_LEN = 24;

    private final byte[] key;

    public DESedeKeySpec(byte[] key) throws InvalidKeyException {
        this(key, 0);
    }

    public DESedeKeySpec(byte[] key, int offset) throws InvalidKeyException {
        if (key.length - offset < DES_EDE_KEY_LEN) {
            throw new InvalidKeyException("Wrong key size");
        }
        this.key = new byte[DES_EDE_KEY_LEN];
        System.arraycopy(key, offset, this.key, 0, DES_EDE_KEY_LEN);
    }

    public byte[] getKey() {
        return (byte[]) key.clone();
    }

    public static boolean isParityAdjusted(byte[] key, int offset) throws InvalidKeyException {
        if (key.length - offset < DES_EDE_KEY_LEN) {
            throw new InvalidKeyException("Wrong key size");
        }
        return DESKeySpec.oddParity(key, offset, DES_EDE_KEY_LEN);
    }
}
