/* The "DESede" cipher: triple DES as encrypt-decrypt-encrypt with three keys (24 bytes), in ECB or CBC. */
package norq.security.provider;

import java.security.InvalidKeyException;

public final class DESedeCipher extends BlockCipherBase {
    private int[] k1;
    private int[] k2;
    private int[] k3;

    public DESedeCipher() {
        super("DESede", 8);
    }

    void initEngine(boolean encrypt, byte[] key) throws InvalidKeyException {
        if (key.length != 24) {
            throw new InvalidKeyException("Wrong key size");
        }
        int third = 16;
        // decryption runs the three passes in reverse order, each inverted
        k1 = DESEngine.schedule(key, encrypt ? 0 : third, encrypt);
        k2 = DESEngine.schedule(key, 8, !encrypt);
        k3 = DESEngine.schedule(key, encrypt ? third : 0, encrypt);
    }

    void cryptBlock(byte[] in, int inOff, byte[] out, int outOff) {
        long v = DESEngine.load(in, inOff);
        v = DESEngine.crypt(DESEngine.crypt(DESEngine.crypt(v, k1), k2), k3);
        DESEngine.store(v, out, outOff);
    }

    boolean acceptsKeyAlgorithm(String name) {
        return name != null && (name.equalsIgnoreCase("DESede") || name.equalsIgnoreCase("TripleDES"));
    }
}
