/* A DES key: eight bytes, with the parity and weak-key checks of the standard. */
package javax.crypto.spec;

import java.security.InvalidKeyException;

public class DESKeySpec implements java.security.spec.KeySpec {
    public static final int DES_KEY_LEN = 8;

    // the weak and semi-weak keys (with odd parity)
    private static final long[] WEAK = {
        0x0101010101010101L, 0xFEFEFEFEFEFEFEFEL, 0xE0E0E0E0F1F1F1F1L, 0x1F1F1F1F0E0E0E0EL,
        0x011F011F010E010EL, 0x1F011F010E010E01L, 0x01E001E001F101F1L, 0xE001E001F101F101L,
        0x01FE01FE01FE01FEL, 0xFE01FE01FE01FE01L, 0x1FE01FE00EF10EF1L, 0xE01FE01FF10EF10EL,
        0x1FFE1FFE0EFE0EFEL, 0xFE1FFE1FFE0EFE0EL, 0xE0FEE0FEF1FEF1FEL, 0xFEE0FEE0FEF1FEF1L,
    };

    private final byte[] key;

    public DESKeySpec(byte[] key) throws InvalidKeyException {
        this(key, 0);
    }

    public DESKeySpec(byte[] key, int offset) throws InvalidKeyException {
        if (key.length - offset < DES_KEY_LEN) {
            throw new InvalidKeyException("Wrong key size");
        }
        this.key = new byte[DES_KEY_LEN];
        System.arraycopy(key, offset, this.key, 0, DES_KEY_LEN);
    }

    public byte[] getKey() {
        return (byte[]) key.clone();
    }

    public static boolean isParityAdjusted(byte[] key, int offset) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("null key");
        }
        if (key.length - offset < DES_KEY_LEN) {
            throw new InvalidKeyException("Wrong key size");
        }
        return oddParity(key, offset, DES_KEY_LEN);
    }

    static boolean oddParity(byte[] key, int offset, int len) {
        for (int i = offset; i < offset + len; i++) {
            if ((Integer.bitCount(key[i] & 0xff) & 1) == 0) {
                return false;
            }
        }
        return true;
    }

    public static boolean isWeak(byte[] key, int offset) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("null key");
        }
        if (key.length - offset < DES_KEY_LEN) {
            throw new InvalidKeyException("Wrong key size");
        }
        long v = 0;
        for (int i = 0; i < DES_KEY_LEN; i++) {
            v = (v << 8) | (key[offset + i] & 0xff);
        }
        for (int i = 0; i < WEAK.length; i++) {
            if (WEAK[i] == v) {
                return true;
            }
        }
        return false;
    }
}
