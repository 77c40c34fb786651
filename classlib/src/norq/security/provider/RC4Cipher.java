/*
 * The "RC4" (ARCFOUR) stream cipher over the native keystream engine. Mode ECB or NONE and
 * NoPadding only; keys of 5 to 128 bytes. doFinal re-keys, so the next message starts the
 * keystream again.
 */
package norq.security.provider;

import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.CipherSpi;
import javax.crypto.NoSuchPaddingException;
import javax.crypto.ShortBufferException;
import norq.security.crypto.engines.RC4Engine;

public final class RC4Cipher extends CipherSpi {
    private final RC4Engine engine = new RC4Engine();
    private boolean initialized;

    public RC4Cipher() {
    }

    protected void engineSetMode(String mode) throws NoSuchAlgorithmException {
        if (!mode.equalsIgnoreCase("ECB") && !mode.equalsIgnoreCase("NONE")) {
            throw new NoSuchAlgorithmException("Unsupported mode " + mode);
        }
    }

    protected void engineSetPadding(String padding) throws NoSuchPaddingException {
        if (!padding.equalsIgnoreCase("NoPadding")) {
            throw new NoSuchPaddingException("Padding must be NoPadding");
        }
    }

    protected int engineGetBlockSize() {
        return 0;
    }

    protected int engineGetOutputSize(int inputLen) {
        return inputLen;
    }

    protected byte[] engineGetIV() {
        return null;
    }

    protected AlgorithmParameters engineGetParameters() {
        return null;
    }

    protected void engineInit(int opmode, Key key, SecureRandom random) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("No key given");
        }
        if (!"RAW".equalsIgnoreCase(key.getFormat())) {
            throw new InvalidKeyException("Key encoding format must be RAW");
        }
        byte[] raw = key.getEncoded();
        if (raw == null || raw.length < 5 || raw.length > 128) {
            throw new InvalidKeyException("Key length must be between 40 and 1024 bit");
        }
        engine.init(raw);
        java.util.Arrays.fill(raw, (byte) 0);
        initialized = true;
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        if (params != null) {
            throw new InvalidAlgorithmParameterException("Parameters not supported");
        }
        engineInit(opmode, key, random);
    }

    protected void engineInit(int opmode, Key key, AlgorithmParameters params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        if (params != null) {
            throw new InvalidAlgorithmParameterException("Parameters not supported");
        }
        engineInit(opmode, key, random);
    }

    private void checkInit() {
        if (!initialized) {
            throw new IllegalStateException("Cipher not initialized");
        }
    }

    protected byte[] engineUpdate(byte[] input, int inputOffset, int inputLen) {
        checkInit();
        byte[] out = new byte[inputLen];
        if (inputLen > 0) {
            engine.processBytes(input, inputOffset, inputLen, out, 0);
        }
        return out;
    }

    protected int engineUpdate(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        checkInit();
        if (output.length - outputOffset < inputLen) {
            throw new ShortBufferException("Output buffer too short: " + (output.length - outputOffset)
                    + " bytes given, " + inputLen + " bytes needed");
        }
        if (inputLen > 0) {
            engine.processBytes(input, inputOffset, inputLen, output, outputOffset);
        }
        return inputLen;
    }

    protected byte[] engineDoFinal(byte[] input, int inputOffset, int inputLen) {
        byte[] out = engineUpdate(input, inputOffset, inputLen);
        engine.reset();
        return out;
    }

    protected int engineDoFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        int n = engineUpdate(input, inputOffset, inputLen, output, outputOffset);
        engine.reset();
        return n;
    }

    protected int engineGetKeySize(Key key) throws InvalidKeyException {
        byte[] raw = key.getEncoded();
        if (raw == null) {
            throw new InvalidKeyException("RAW key bytes missing");
        }
        return raw.length * 8;
    }
}
