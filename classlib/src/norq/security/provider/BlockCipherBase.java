/*
 * A block cipher in ECB or CBC mode with PKCS5Padding or NoPadding (ECB/PKCS5Padding unless
 * set). Input is held back until a whole block is there; when decrypting with padding the last
 * whole block is also held back, since it may carry the padding. doFinal returns to the state
 * after init (same key and IV). Output that does not fit fails with ShortBufferException and
 * leaves the state as it was.
 */
package norq.security.provider;

import java.io.IOException;
import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.ProviderException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.InvalidParameterSpecException;
import javax.crypto.BadPaddingException;
import javax.crypto.Cipher;
import javax.crypto.CipherSpi;
import javax.crypto.IllegalBlockSizeException;
import javax.crypto.NoSuchPaddingException;
import javax.crypto.ShortBufferException;
import javax.crypto.spec.IvParameterSpec;

abstract class BlockCipherBase extends CipherSpi {
    private final String algorithm;
    private final int blockSize;
    private boolean cbc;
    private boolean padding = true;
    private boolean decrypting;
    private boolean initialized;
    private byte[] iv;          // CBC only
    private byte[] chain;       // the previous ciphertext block (CBC)
    private byte[] buffer;      // held-back input, less than two blocks
    private int buffered;
    private byte[] scratch;     // one block of work space for CBC

    BlockCipherBase(String algorithm, int blockSize) {
        this.algorithm = algorithm;
        this.blockSize = blockSize;
        this.buffer = new byte[2 * blockSize];
        this.scratch = new byte[blockSize];
    }

    /** Keys the block function for one direction; checks the key length. */
    abstract void initEngine(boolean encrypt, byte[] key) throws InvalidKeyException;

    /** Runs the block function over one block. */
    abstract void cryptBlock(byte[] in, int inOff, byte[] out, int outOff);

    /** Whether a key's algorithm name is one this cipher accepts. */
    abstract boolean acceptsKeyAlgorithm(String name);

    protected void engineSetMode(String mode) throws NoSuchAlgorithmException {
        if (mode.equalsIgnoreCase("ECB")) {
            cbc = false;
        } else if (mode.equalsIgnoreCase("CBC")) {
            cbc = true;
        } else {
            throw new NoSuchAlgorithmException("Cipher mode: " + mode + " not found");
        }
    }

    protected void engineSetPadding(String scheme) throws NoSuchPaddingException {
        if (scheme.equalsIgnoreCase("NoPadding")) {
            padding = false;
        } else if (scheme.equalsIgnoreCase("PKCS5Padding")) {
            padding = true;
        } else {
            throw new NoSuchPaddingException("Padding not supported: " + scheme);
        }
    }

    protected int engineGetBlockSize() {
        return blockSize;
    }

    protected int engineGetOutputSize(int inputLen) {
        int total = buffered + Math.max(inputLen, 0);
        if (padding && !decrypting) {
            return total + blockSize - total % blockSize;
        }
        return total;
    }

    protected byte[] engineGetIV() {
        return iv == null ? null : (byte[]) iv.clone();
    }

    protected AlgorithmParameters engineGetParameters() {
        if (iv == null) {
            return null;
        }
        try {
            AlgorithmParameters params = AlgorithmParameters.getInstance(algorithm);
            params.init(new IvParameterSpec(iv));
            return params;
        } catch (NoSuchAlgorithmException e) {
            throw new ProviderException("cannot make " + algorithm + " parameters", e);
        } catch (InvalidParameterSpecException e) {
            throw new ProviderException("cannot make " + algorithm + " parameters", e);
        }
    }

    protected void engineInit(int opmode, Key key, SecureRandom random) throws InvalidKeyException {
        try {
            init(opmode, key, null, false, random);
        } catch (InvalidAlgorithmParameterException e) {
            throw new InvalidKeyException(e.getMessage(), e);
        }
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameters params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        AlgorithmParameterSpec spec = null;
        if (params != null) {
            try {
                spec = params.getParameterSpec(IvParameterSpec.class);
            } catch (InvalidParameterSpecException e) {
                throw new InvalidAlgorithmParameterException("Wrong parameter type: IV expected");
            }
        }
        engineInit(opmode, key, spec, random);
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        init(opmode, key, params, true, random);
    }

    /**
     * A CBC decryption needs an IV: missing, it is a key error when no parameters were asked for
     * (init with a key alone), a parameter error when they were passed as null.
     */
    private void init(int opmode, Key key, AlgorithmParameterSpec params, boolean paramsGiven, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        boolean decrypt = opmode == Cipher.DECRYPT_MODE || opmode == Cipher.UNWRAP_MODE;
        byte[] raw = keyBytes(key);
        byte[] newIv = null;
        if (params != null) {
            if (!cbc) {
                throw new InvalidAlgorithmParameterException("ECB mode cannot use IV");
            }
            if (!(params instanceof IvParameterSpec)) {
                throw new InvalidAlgorithmParameterException("Wrong parameter type: IV expected");
            }
            newIv = ((IvParameterSpec) params).getIV();
            if (newIv.length != blockSize) {
                throw new InvalidAlgorithmParameterException("Wrong IV length: must be " + blockSize + " bytes long");
            }
        } else if (cbc) {
            if (decrypt && paramsGiven) {
                throw new InvalidAlgorithmParameterException("Parameters missing");
            }
            if (decrypt) {
                throw new InvalidKeyException("Parameters missing");
            }
            newIv = new byte[blockSize];
            (random != null ? random : new SecureRandom()).nextBytes(newIv);
        }
        initEngine(!decrypt, raw);
        java.util.Arrays.fill(raw, (byte) 0);
        decrypting = decrypt;
        iv = newIv;
        initialized = true;
        restart();
    }

    private byte[] keyBytes(Key key) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("No key given");
        }
        if (!acceptsKeyAlgorithm(key.getAlgorithm())) {
            throw new InvalidKeyException("Wrong algorithm: " + algorithm + " required");
        }
        if (!"RAW".equalsIgnoreCase(key.getFormat())) {
            throw new InvalidKeyException("Wrong format: RAW bytes needed");
        }
        byte[] raw = key.getEncoded();
        if (raw == null) {
            throw new InvalidKeyException("RAW key bytes missing");
        }
        return raw;
    }

    private void restart() {
        chain = iv == null ? null : (byte[]) iv.clone();
        java.util.Arrays.fill(buffer, (byte) 0);
        buffered = 0;
    }

    private void checkInit() {
        if (!initialized) {
            throw new IllegalStateException("Cipher not initialized");
        }
    }

    /**
     * The bytes update would write for len more input: whole blocks, less one block when
     * decrypting with padding (that block may hold the padding).
     */
    private int updateLength(int len) {
        int total = buffered + len;
        if (decrypting && padding) {
            return total < blockSize ? 0 : (total - blockSize) / blockSize * blockSize;
        }
        return total - total % blockSize;
    }

    protected byte[] engineUpdate(byte[] input, int inputOffset, int inputLen) {
        checkInit();
        byte[] out = new byte[updateLength(inputLen)];
        int n = process(input, inputOffset, inputLen, out, 0);
        if (n != out.length) {
            throw new ProviderException("internal length mismatch");
        }
        return out;
    }

    protected int engineUpdate(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        checkInit();
        int need = updateLength(inputLen);
        if (output.length - outputOffset < need) {
            throw new ShortBufferException("Output buffer too short: " + (output.length - outputOffset)
                    + " bytes given, " + need + " bytes needed");
        }
        return process(input, inputOffset, inputLen, output, outputOffset);
    }

    /**
     * Writes the blocks update may write from the held-back bytes followed by the input, and
     * holds back the rest (less than two blocks).
     */
    private int process(byte[] input, int inOff, int len, byte[] out, int outOff) {
        int limit = updateLength(len);
        // input may share its array with out: copy it first
        if (input == out && len > 0) {
            byte[] copy = new byte[len];
            System.arraycopy(input, inOff, copy, 0, len);
            input = copy;
            inOff = 0;
        }
        int written = 0;
        while (written < limit && buffered > 0) {
            if (buffered < blockSize) {
                int n = blockSize - buffered;
                System.arraycopy(input, inOff, buffer, buffered, n);
                buffered += n;
                inOff += n;
                len -= n;
            }
            cryptOne(buffer, 0, out, outOff + written);
            written += blockSize;
            buffered -= blockSize;
            System.arraycopy(buffer, blockSize, buffer, 0, buffered);
        }
        while (written < limit) {
            cryptOne(input, inOff, out, outOff + written);
            inOff += blockSize;
            len -= blockSize;
            written += blockSize;
        }
        if (len > 0) {
            System.arraycopy(input, inOff, buffer, buffered, len);
            buffered += len;
        }
        return written;
    }

    private void cryptOne(byte[] in, int inOff, byte[] out, int outOff) {
        if (!cbc) {
            cryptBlock(in, inOff, out, outOff);
            return;
        }
        byte[] x = scratch;
        if (decrypting) {
            System.arraycopy(in, inOff, x, 0, blockSize);
            cryptBlock(in, inOff, out, outOff);
            for (int i = 0; i < blockSize; i++) {
                out[outOff + i] ^= chain[i];
            }
            scratch = chain;
            chain = x;
        } else {
            for (int i = 0; i < blockSize; i++) {
                x[i] = (byte) (in[inOff + i] ^ chain[i]);
            }
            cryptBlock(x, 0, out, outOff);
            System.arraycopy(out, outOff, chain, 0, blockSize);
        }
    }

    protected byte[] engineDoFinal(byte[] input, int inputOffset, int inputLen)
            throws IllegalBlockSizeException, BadPaddingException {
        checkInit();
        byte[] out = new byte[engineGetOutputSize(inputLen)];
        int n;
        try {
            n = engineDoFinal(input, inputOffset, inputLen, out, 0);
        } catch (ShortBufferException e) {
            throw new ProviderException("internal length mismatch", e);
        }
        if (n == out.length) {
            return out;
        }
        byte[] exact = new byte[n];
        System.arraycopy(out, 0, exact, 0, n);
        return exact;
    }

    protected int engineDoFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        checkInit();
        int total = buffered + inputLen;
        int room = output.length - outputOffset;
        if (!decrypting) {
            int need = engineGetOutputSize(inputLen);
            if (!padding && total % blockSize != 0) {
                throw new IllegalBlockSizeException("Input length not multiple of " + blockSize + " bytes");
            }
            if (room < need) {
                throw new ShortBufferException("Output buffer too short: " + room + " bytes given, " + need
                        + " bytes needed");
            }
            int n = process(input, inputOffset, inputLen, output, outputOffset);
            if (padding) {
                // less than one block is held back when encrypting
                int pad = blockSize - buffered;
                for (int i = buffered; i < blockSize; i++) {
                    buffer[i] = (byte) pad;
                }
                cryptOne(buffer, 0, output, outputOffset + n);
                n += blockSize;
            }
            restart();
            return n;
        }
        if (total % blockSize != 0) {
            throw new IllegalBlockSizeException(padding ? "Input length must be multiple of " + blockSize
                    + " when decrypting with padded cipher" : "Input length not multiple of " + blockSize + " bytes");
        }
        if (!padding) {
            if (room < total) {
                throw new ShortBufferException("Output buffer too short: " + room + " bytes given, " + total
                        + " bytes needed");
            }
            int n = process(input, inputOffset, inputLen, output, outputOffset);
            restart();
            return n;
        }
        if (total == 0) {
            // nothing was given to decrypt: nothing comes out
            restart();
            return 0;
        }
        // decrypt into a scratch array, then check the padding and the room before writing
        byte[] savedChain = chain == null ? null : (byte[]) chain.clone();
        byte[] savedBuffer = (byte[]) buffer.clone();
        int savedBuffered = buffered;
        byte[] plain = new byte[total];
        int n = process(input, inputOffset, inputLen, plain, 0);
        cryptOne(buffer, 0, plain, n);
        int pad = plain[total - 1] & 0xff;
        boolean good = pad >= 1 && pad <= blockSize;
        for (int i = 1; good && i <= pad; i++) {
            good = (plain[total - i] & 0xff) == pad;
        }
        if (!good) {
            restart();
            throw new BadPaddingException("Given final block not properly padded");
        }
        int length = total - pad;
        if (room < length) {
            chain = savedChain;
            buffer = savedBuffer;
            buffered = savedBuffered;
            throw new ShortBufferException("Output buffer too short: " + room + " bytes given, " + length
                    + " bytes needed");
        }
        System.arraycopy(plain, 0, output, outputOffset, length);
        java.util.Arrays.fill(plain, (byte) 0);
        restart();
        return length;
    }

    protected int engineGetKeySize(Key key) throws InvalidKeyException {
        byte[] raw = keyBytes(key);
        return raw.length * 8;
    }

    protected byte[] engineWrap(Key key) throws IllegalBlockSizeException, InvalidKeyException {
        byte[] encoded = key.getEncoded();
        if (encoded == null || encoded.length == 0) {
            throw new InvalidKeyException("Cannot get an encoding of the key to be wrapped");
        }
        try {
            return engineDoFinal(encoded, 0, encoded.length);
        } catch (BadPaddingException e) {
            throw new InvalidKeyException("Wrapping failed", e);
        }
    }

    protected Key engineUnwrap(byte[] wrappedKey, String wrappedKeyAlgorithm, int wrappedKeyType)
            throws InvalidKeyException, NoSuchAlgorithmException {
        byte[] encoded;
        try {
            encoded = engineDoFinal(wrappedKey, 0, wrappedKey.length);
        } catch (BadPaddingException e) {
            throw new InvalidKeyException("The wrapped key is not padded correctly");
        } catch (IllegalBlockSizeException e) {
            throw new InvalidKeyException("The wrapped key does not have the correct length");
        }
        return KeyWrapping.fromEncoding(encoded, wrappedKeyAlgorithm, wrappedKeyType);
    }

    /** The parameters' DER form: an OCTET STRING holding the IV. */
    static byte[] encodeIv(byte[] iv) {
        byte[] der = new byte[iv.length + 2];
        der[0] = 0x04;
        der[1] = (byte) iv.length;
        System.arraycopy(iv, 0, der, 2, iv.length);
        return der;
    }

    static byte[] decodeIv(byte[] der) throws IOException {
        if (der == null || der.length < 2 || der[0] != 0x04 || (der[1] & 0xff) != der.length - 2) {
            throw new IOException("IV not encoded as a DER OCTET STRING");
        }
        byte[] iv = new byte[der.length - 2];
        System.arraycopy(der, 2, iv, 0, iv.length);
        return iv;
    }
}
