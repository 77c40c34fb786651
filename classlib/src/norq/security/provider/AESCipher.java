/* The "AES" cipher: AES in ECB or CBC with PKCS5Padding or NoPadding. */
package norq.security.provider;

import java.security.InvalidKeyException;

public final class AESCipher extends BlockCipherBase {
    private final AESEngine engine = new AESEngine();

    public AESCipher() {
        super("AES", 16);
    }

    void initEngine(boolean encrypt, byte[] key) throws InvalidKeyException {
        engine.init(encrypt, key);
    }

    void cryptBlock(byte[] in, int inOff, byte[] out, int outOff) {
        engine.processBlock(in, inOff, out, outOff);
    }

    boolean acceptsKeyAlgorithm(String name) {
        return name != null && (name.equalsIgnoreCase("AES") || name.equalsIgnoreCase("Rijndael"));
    }
}
