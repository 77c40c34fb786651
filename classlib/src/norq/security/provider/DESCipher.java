/* The "DES" cipher: single DES with an 8-byte key, in ECB or CBC. */
package norq.security.provider;

import java.security.InvalidKeyException;

public final class DESCipher extends BlockCipherBase {
    private int[] sub;

    public DESCipher() {
        super("DES", 8);
    }

    void initEngine(boolean encrypt, byte[] key) throws InvalidKeyException {
        if (key.length != 8) {
            throw new InvalidKeyException("Wrong key size");
        }
        sub = DESEngine.schedule(key, 0, encrypt);
    }

    void cryptBlock(byte[] in, int inOff, byte[] out, int outOff) {
        DESEngine.store(DESEngine.crypt(DESEngine.load(in, inOff), sub), out, outOff);
    }

    boolean acceptsKeyAlgorithm(String name) {
        return name != null && name.equalsIgnoreCase("DES");
    }
}
