/*
 * Message authentication codes. The implementation comes from the providers; update and
 * doFinal need init first, and doFinal leaves the object initialised with the same key.
 */
package javax.crypto;

import java.nio.ByteBuffer;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.spec.AlgorithmParameterSpec;
import norq.security.EngineLookup;

public class Mac implements Cloneable {
    private MacSpi spi;
    private final Provider provider;
    private final String algorithm;
    private boolean initialized;

    protected Mac(MacSpi macSpi, Provider provider, String algorithm) {
        this.spi = macSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static final Mac getInstance(String algorithm) throws NoSuchAlgorithmException {
        EngineLookup.Found f;
        try {
            f = EngineLookup.find("Mac", algorithm, MacSpi.class);
        } catch (NoSuchAlgorithmException e) {
            NoSuchAlgorithmException n = new NoSuchAlgorithmException("Algorithm " + algorithm + " not available");
            n.initCause(e.getCause());
            throw n;
        }
        return new Mac((MacSpi) f.impl, f.provider, algorithm);
    }

    public static final Mac getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        EngineLookup.Found f = EngineLookup.find("Mac", algorithm, MacSpi.class, provider);
        return new Mac((MacSpi) f.impl, f.provider, algorithm);
    }

    public static final Mac getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        EngineLookup.Found f = EngineLookup.find("Mac", algorithm, MacSpi.class, provider);
        return new Mac((MacSpi) f.impl, f.provider, algorithm);
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final int getMacLength() {
        return spi.engineGetMacLength();
    }

    public final void init(Key key) throws InvalidKeyException {
        try {
            init(key, null);
        } catch (InvalidAlgorithmParameterException e) {
            throw new InvalidKeyException("init() failed", e);
        }
    }

    public final void init(Key key, AlgorithmParameterSpec params)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        initialized = false;
        spi.engineInit(key, params);
        initialized = true;
    }

    private void check() {
        if (!initialized) {
            throw new IllegalStateException("MAC not initialized");
        }
    }

    public final void update(byte input) throws IllegalStateException {
        check();
        spi.engineUpdate(input);
    }

    public final void update(byte[] input) throws IllegalStateException {
        check();
        if (input != null) {
            spi.engineUpdate(input, 0, input.length);
        }
    }

    public final void update(byte[] input, int offset, int len) throws IllegalStateException {
        check();
        if (input != null) {
            if (offset < 0 || len < 0 || offset > input.length - len) {
                throw new IllegalArgumentException("Bad arguments");
            }
            spi.engineUpdate(input, offset, len);
        }
    }

    public final void update(ByteBuffer input) {
        check();
        if (input == null) {
            throw new IllegalArgumentException("Buffer must not be null");
        }
        spi.engineUpdate(input);
    }

    public final byte[] doFinal() throws IllegalStateException {
        check();
        byte[] mac = spi.engineDoFinal();
        spi.engineReset();
        return mac;
    }

    public final void doFinal(byte[] output, int outOffset) throws ShortBufferException, IllegalStateException {
        check();
        int n = getMacLength();
        if (output == null || outOffset < 0 || outOffset > output.length - n) {
            throw new ShortBufferException("Cannot store MAC in output buffer");
        }
        byte[] mac = doFinal();
        System.arraycopy(mac, 0, output, outOffset, mac.length);
    }

    public final byte[] doFinal(byte[] input) throws IllegalStateException {
        check();
        update(input);
        return doFinal();
    }

    public final void reset() {
        spi.engineReset();
    }

    public final Object clone() throws CloneNotSupportedException {
        Mac copy = (Mac) super.clone();
        copy.spi = (MacSpi) spi.clone();
        return copy;
    }
}
