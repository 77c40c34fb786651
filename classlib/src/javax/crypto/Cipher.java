/*
 * Encryption and decryption through a provider's CipherSpi. A transformation is "algorithm" or
 * "algorithm/mode/padding"; providers are searched in order for "alg/mode/padding",
 * "alg/mode", "alg//padding" and "alg", setting the mode and padding the service does not fix.
 * doFinal returns the cipher to the state init left it in.
 */
package javax.crypto;

import java.nio.ByteBuffer;
import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.SecureRandom;
import java.security.Security;
import java.security.spec.AlgorithmParameterSpec;
import java.util.List;
import norq.security.EngineLookup;

public class Cipher {
    public static final int ENCRYPT_MODE = 1;
    public static final int DECRYPT_MODE = 2;
    public static final int WRAP_MODE = 3;
    public static final int UNWRAP_MODE = 4;
    public static final int PUBLIC_KEY = 1;
    public static final int PRIVATE_KEY = 2;
    public static final int SECRET_KEY = 3;

    private final CipherSpi spi;
    private final Provider provider;
    private final String transformation;
    private int opmode;     // 0 until init

    protected Cipher(CipherSpi cipherSpi, Provider provider, String transformation) {
        this.spi = cipherSpi;
        this.provider = provider;
        this.transformation = transformation;
    }

    /** Marks a cipher that needs no init (NullCipher) as ready to encrypt. */
    final void ready() {
        opmode = ENCRYPT_MODE;
    }

    /** The transformation's parts {algorithm, mode, padding}; mode and padding null when absent. */
    private static String[] parse(String transformation) throws NoSuchAlgorithmException {
        if (transformation == null || transformation.length() == 0) {
            throw new NoSuchAlgorithmException("Null or empty transformation");
        }
        String[] parts = transformation.split("/", -1);
        if (parts.length == 1) {
            return new String[] {transformation.trim(), null, null};
        }
        if (parts.length == 2 || parts[0].trim().length() == 0 || parts[1].trim().length() == 0
                || parts[2].trim().length() == 0) {
            throw new NoSuchAlgorithmException("Invalid transformation format:" + transformation);
        }
        if (parts.length > 3) {
            return null;
        }
        return new String[] {parts[0].trim(), parts[1].trim(), parts[2].trim()};
    }

    public static final Cipher getInstance(String transformation)
            throws NoSuchAlgorithmException, NoSuchPaddingException {
        String[] parts = parse(transformation);
        if (parts != null) {
            Provider[] all = Security.getProviders();
            for (int i = 0; i < all.length; i++) {
                try {
                    return make(transformation, parts, all[i]);
                } catch (NoSuchAlgorithmException e) {
                    // try the next provider
                } catch (NoSuchPaddingException e) {
                    // likewise
                }
            }
        }
        throw new NoSuchAlgorithmException("Cannot find any provider supporting " + transformation);
    }

    public static final Cipher getInstance(String transformation, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException, NoSuchPaddingException {
        if (provider == null || provider.length() == 0) {
            throw new IllegalArgumentException("Missing provider");
        }
        Provider p = Security.getProvider(provider);
        if (p == null) {
            throw new NoSuchProviderException("No such provider: " + provider);
        }
        return getInstance(transformation, p);
    }

    public static final Cipher getInstance(String transformation, Provider provider)
            throws NoSuchAlgorithmException, NoSuchPaddingException {
        if (provider == null) {
            throw new IllegalArgumentException("Missing provider");
        }
        String[] parts = parse(transformation);
        if (parts == null) {
            throw new NoSuchAlgorithmException("No such algorithm: " + transformation);
        }
        return make(transformation, parts, provider);
    }

    /** The cipher of one provider: the most specific service first, then mode and padding set. */
    private static Cipher make(String transformation, String[] parts, Provider provider)
            throws NoSuchAlgorithmException, NoSuchPaddingException {
        String alg = parts[0];
        String mode = parts[1];
        String padding = parts[2];
        String[][] tries = mode == null ? new String[][] {{alg, null, null}}
                : new String[][] {{alg + "/" + mode + "/" + padding, null, null}, {alg + "/" + mode, null, padding},
                    {alg + "//" + padding, mode, null}, {alg, mode, padding}};
        boolean found = false;
        NoSuchAlgorithmException modeFailure = null;
        NoSuchPaddingException paddingFailure = null;
        for (int i = 0; i < tries.length; i++) {
            List<Provider.Service> services = EngineLookup.services("Cipher", tries[i][0], provider);
            if (services.isEmpty()) {
                continue;
            }
            found = true;
            CipherSpi spi;
            try {
                spi = (CipherSpi) EngineLookup.instantiate(services.get(0), CipherSpi.class, null);
            } catch (NoSuchAlgorithmException e) {
                modeFailure = e;
                continue;
            }
            try {
                if (tries[i][1] != null) {
                    spi.engineSetMode(tries[i][1]);
                }
            } catch (NoSuchAlgorithmException e) {
                modeFailure = e;
                continue;
            }
            try {
                if (tries[i][2] != null) {
                    spi.engineSetPadding(tries[i][2]);
                }
            } catch (NoSuchPaddingException e) {
                paddingFailure = e;
                continue;
            }
            return new Cipher(spi, provider, transformation);
        }
        if (!found) {
            throw new NoSuchAlgorithmException("No such algorithm: " + alg);
        }
        if (paddingFailure != null) {
            throw paddingFailure;
        }
        NoSuchAlgorithmException e = new NoSuchAlgorithmException("No such algorithm: " + transformation);
        e.initCause(modeFailure);
        throw e;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final String getAlgorithm() {
        return transformation;
    }

    public final int getBlockSize() {
        return spi.engineGetBlockSize();
    }

    public final int getOutputSize(int inputLen) {
        if (opmode == 0) {
            throw new IllegalStateException("Cipher not initialized");
        }
        if (inputLen < 0) {
            throw new IllegalArgumentException("Input size must be equal to or greater than zero");
        }
        return spi.engineGetOutputSize(inputLen);
    }

    public final byte[] getIV() {
        return spi.engineGetIV();
    }

    public final AlgorithmParameters getParameters() {
        return spi.engineGetParameters();
    }

    public final ExemptionMechanism getExemptionMechanism() {
        return null;
    }

    private static void checkMode(int opmode) {
        if (opmode < ENCRYPT_MODE || opmode > UNWRAP_MODE) {
            throw new java.security.InvalidParameterException("Invalid operation mode");
        }
    }

    public final void init(int opmode, Key key) throws InvalidKeyException {
        init(opmode, key, new SecureRandom());
    }

    public final void init(int opmode, Key key, SecureRandom random) throws InvalidKeyException {
        checkMode(opmode);
        this.opmode = 0;
        spi.engineInit(opmode, key, random);
        this.opmode = opmode;
    }

    public final void init(int opmode, Key key, AlgorithmParameterSpec params)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        init(opmode, key, params, new SecureRandom());
    }

    public final void init(int opmode, Key key, AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        checkMode(opmode);
        this.opmode = 0;
        spi.engineInit(opmode, key, params, random);
        this.opmode = opmode;
    }

    public final void init(int opmode, Key key, AlgorithmParameters params)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        init(opmode, key, params, new SecureRandom());
    }

    public final void init(int opmode, Key key, AlgorithmParameters params, SecureRandom random)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        checkMode(opmode);
        this.opmode = 0;
        spi.engineInit(opmode, key, params, random);
        this.opmode = opmode;
    }

    public final void init(int opmode, java.security.cert.Certificate certificate) throws InvalidKeyException {
        init(opmode, certificate, new SecureRandom());
    }

    /**
     * Inits with the certificate's public key. An X.509 certificate whose key usage extension
     * is critical must allow key encipherment (wrapping) or data encipherment (encrypting).
     */
    public final void init(int opmode, java.security.cert.Certificate certificate, SecureRandom random)
            throws InvalidKeyException {
        checkMode(opmode);
        if (certificate instanceof java.security.cert.X509Certificate) {
            java.security.cert.X509Certificate x509 = (java.security.cert.X509Certificate) certificate;
            java.util.Set<String> critical = x509.getCriticalExtensionOIDs();
            boolean[] usage = x509.getKeyUsage();
            if (critical != null && critical.contains("2.5.29.15") && usage != null) {
                if ((opmode == ENCRYPT_MODE && (usage.length < 4 || !usage[3]))
                        || (opmode == WRAP_MODE && (usage.length < 3 || !usage[2]))) {
                    throw new InvalidKeyException("Wrong key usage");
                }
            }
        }
        init(opmode, certificate.getPublicKey(), random);
    }

    private void checkCrypt() {
        if (opmode == 0) {
            throw new IllegalStateException("Cipher not initialized");
        }
        if (opmode != ENCRYPT_MODE && opmode != DECRYPT_MODE) {
            throw new IllegalStateException("Cipher not initialized for encryption/decryption");
        }
    }

    private static void checkRange(byte[] input, int offset, int len) {
        if (input == null || offset < 0 || len < 0 || offset > input.length - len) {
            throw new IllegalArgumentException("Bad arguments");
        }
    }

    public final byte[] update(byte[] input) {
        checkCrypt();
        if (input == null) {
            throw new IllegalArgumentException("Null input buffer");
        }
        return input.length == 0 ? null : spi.engineUpdate(input, 0, input.length);
    }

    public final byte[] update(byte[] input, int inputOffset, int inputLen) {
        checkCrypt();
        checkRange(input, inputOffset, inputLen);
        return inputLen == 0 ? null : spi.engineUpdate(input, inputOffset, inputLen);
    }

    public final int update(byte[] input, int inputOffset, int inputLen, byte[] output)
            throws ShortBufferException {
        return update(input, inputOffset, inputLen, output, 0);
    }

    public final int update(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException {
        checkCrypt();
        checkRange(input, inputOffset, inputLen);
        if (output == null || outputOffset < 0 || outputOffset > output.length) {
            throw new IllegalArgumentException("Bad arguments");
        }
        return inputLen == 0 ? 0 : spi.engineUpdate(input, inputOffset, inputLen, output, outputOffset);
    }

    public final int update(ByteBuffer input, ByteBuffer output) throws ShortBufferException {
        checkCrypt();
        checkBuffers(input, output);
        return spi.engineUpdate(input, output);
    }

    private static void checkBuffers(ByteBuffer input, ByteBuffer output) {
        if (input == null || output == null) {
            throw new IllegalArgumentException("Buffers must not be null");
        }
        if (input == output) {
            throw new IllegalArgumentException("Input and output buffers must not be the same object, consider using buffer.duplicate()");
        }
        if (output.isReadOnly()) {
            throw new java.nio.ReadOnlyBufferException();
        }
    }

    public final byte[] doFinal() throws IllegalBlockSizeException, BadPaddingException {
        checkCrypt();
        return spi.engineDoFinal(null, 0, 0);
    }

    public final int doFinal(byte[] output, int outputOffset)
            throws IllegalBlockSizeException, ShortBufferException, BadPaddingException {
        checkCrypt();
        if (output == null || outputOffset < 0 || outputOffset > output.length) {
            throw new IllegalArgumentException("Bad arguments");
        }
        return spi.engineDoFinal(null, 0, 0, output, outputOffset);
    }

    public final byte[] doFinal(byte[] input) throws IllegalBlockSizeException, BadPaddingException {
        checkCrypt();
        if (input == null) {
            throw new IllegalArgumentException("Null input buffer");
        }
        return spi.engineDoFinal(input, 0, input.length);
    }

    public final byte[] doFinal(byte[] input, int inputOffset, int inputLen)
            throws IllegalBlockSizeException, BadPaddingException {
        checkCrypt();
        checkRange(input, inputOffset, inputLen);
        return spi.engineDoFinal(input, inputOffset, inputLen);
    }

    public final int doFinal(byte[] input, int inputOffset, int inputLen, byte[] output)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        return doFinal(input, inputOffset, inputLen, output, 0);
    }

    public final int doFinal(byte[] input, int inputOffset, int inputLen, byte[] output, int outputOffset)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        checkCrypt();
        checkRange(input, inputOffset, inputLen);
        if (output == null || outputOffset < 0 || outputOffset > output.length) {
            throw new IllegalArgumentException("Bad arguments");
        }
        return spi.engineDoFinal(input, inputOffset, inputLen, output, outputOffset);
    }

    public final int doFinal(ByteBuffer input, ByteBuffer output)
            throws ShortBufferException, IllegalBlockSizeException, BadPaddingException {
        checkCrypt();
        checkBuffers(input, output);
        return spi.engineDoFinal(input, output);
    }

    public final byte[] wrap(Key key) throws IllegalBlockSizeException, InvalidKeyException {
        if (opmode != WRAP_MODE) {
            throw new IllegalStateException(opmode == 0 ? "Cipher not initialized"
                    : "Cipher not initialized for wrapping keys");
        }
        return spi.engineWrap(key);
    }

    public final Key unwrap(byte[] wrappedKey, String wrappedKeyAlgorithm, int wrappedKeyType)
            throws InvalidKeyException, NoSuchAlgorithmException {
        if (opmode != UNWRAP_MODE) {
            throw new IllegalStateException(opmode == 0 ? "Cipher not initialized"
                    : "Cipher not initialized for unwrapping keys");
        }
        if (wrappedKeyType != SECRET_KEY && wrappedKeyType != PRIVATE_KEY && wrappedKeyType != PUBLIC_KEY) {
            throw new java.security.InvalidParameterException("Invalid key type");
        }
        return spi.engineUnwrap(wrappedKey, wrappedKeyAlgorithm, wrappedKeyType);
    }

    /** No jurisdiction limits apply here. */
    public static final int getMaxAllowedKeyLength(String transformation) throws NoSuchAlgorithmException {
        parse(transformation);
        return Integer.MAX_VALUE;
    }

    public static final AlgorithmParameterSpec getMaxAllowedParameterSpec(String transformation)
            throws NoSuchAlgorithmException {
        parse(transformation);
        return null;
    }

    public String toString() {
        String m = opmode == ENCRYPT_MODE ? "encryption" : opmode == DECRYPT_MODE ? "decryption"
                : opmode == WRAP_MODE ? "key wrapping" : opmode == UNWRAP_MODE ? "key unwrapping" : "not initialized";
        return "Cipher." + transformation + ", mode: " + m + ", algorithm from: "
                + (provider == null ? "(no provider)" : provider.getName());
    }
}
