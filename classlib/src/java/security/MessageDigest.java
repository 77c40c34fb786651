/*
 * Message digests. getInstance finds the implementation through the installed providers; an
 * implementation that is itself a MessageDigest is handed out directly, any other
 * MessageDigestSpi is wrapped in a delegate.
 */
package java.security;

import java.nio.ByteBuffer;
import norq.security.EngineLookup;

public abstract class MessageDigest extends MessageDigestSpi {
    private static final int INITIAL = 0;
    private static final int IN_PROGRESS = 1;

    private String algorithm;
    private Provider provider;
    private int state = INITIAL;

    protected MessageDigest(String algorithm) {
        this.algorithm = algorithm;
    }

    public static MessageDigest getInstance(String algorithm) throws NoSuchAlgorithmException {
        return wrap(EngineLookup.find("MessageDigest", algorithm, MessageDigestSpi.class), algorithm);
    }

    public static MessageDigest getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return wrap(EngineLookup.find("MessageDigest", algorithm, MessageDigestSpi.class, provider), algorithm);
    }

    public static MessageDigest getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        return wrap(EngineLookup.find("MessageDigest", algorithm, MessageDigestSpi.class, provider), algorithm);
    }

    private static MessageDigest wrap(EngineLookup.Found found, String algorithm) {
        MessageDigest md;
        if (found.impl instanceof MessageDigest) {
            md = (MessageDigest) found.impl;
            md.algorithm = algorithm;
        } else {
            md = new Delegate((MessageDigestSpi) found.impl, algorithm);
        }
        md.provider = found.provider;
        return md;
    }

    public final Provider getProvider() {
        return provider;
    }

    public void update(byte input) {
        engineUpdate(input);
        state = IN_PROGRESS;
    }

    public void update(byte[] input, int offset, int len) {
        if (input == null) {
            throw new IllegalArgumentException("No input buffer given");
        }
        if (offset < 0 || len < 0 || offset > input.length - len) {
            throw new IllegalArgumentException("Bad arguments");
        }
        engineUpdate(input, offset, len);
        state = IN_PROGRESS;
    }

    public void update(byte[] input) {
        engineUpdate(input, 0, input.length);
        state = IN_PROGRESS;
    }

    public final void update(ByteBuffer input) {
        if (input == null) {
            throw new NullPointerException();
        }
        engineUpdate(input);
        state = IN_PROGRESS;
    }

    public byte[] digest() {
        byte[] result = engineDigest();
        state = INITIAL;
        return result;
    }

    public int digest(byte[] buf, int offset, int len) throws DigestException {
        if (buf == null) {
            throw new IllegalArgumentException("No output buffer given");
        }
        // a negative offset or length is the implementation's to refuse (DigestException)
        if (buf.length - offset < len) {
            throw new IllegalArgumentException("Output buffer too small for specified offset and length");
        }
        int n = engineDigest(buf, offset, len);
        state = INITIAL;
        return n;
    }

    public byte[] digest(byte[] input) {
        update(input);
        return digest();
    }

    public String toString() {
        return algorithm + " Message Digest from " + (provider == null ? "(no provider)" : provider.getName()) + ", "
                + (state == INITIAL ? "<initialized>" : "<in progress>") + "\n";
    }

    /** Compares two digests in time that depends only on their lengths. */
    public static boolean isEqual(byte[] digesta, byte[] digestb) {
        if (digesta == digestb) {
            return true;
        }
        if (digesta == null || digestb == null || digesta.length != digestb.length) {
            return false;
        }
        int difference = 0;
        for (int i = 0; i < digesta.length; i++) {
            difference |= digesta[i] ^ digestb[i];
        }
        return difference == 0;
    }

    public void reset() {
        engineReset();
        state = INITIAL;
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    /** The digest length, or 0 when the implementation cannot tell it without a clone. */
    public final int getDigestLength() {
        int n = engineGetDigestLength();
        if (n != 0) {
            return n;
        }
        try {
            return ((MessageDigest) clone()).digest().length;
        } catch (CloneNotSupportedException e) {
            return 0;
        }
    }

    public Object clone() throws CloneNotSupportedException {
        if (this instanceof Cloneable) {
            return super.clone();
        }
        throw new CloneNotSupportedException();
    }

    /** A MessageDigest over an implementation that is only a MessageDigestSpi. */
    private static final class Delegate extends MessageDigest implements Cloneable {
        private MessageDigestSpi spi;

        Delegate(MessageDigestSpi spi, String algorithm) {
            super(algorithm);
            this.spi = spi;
        }

        public Object clone() throws CloneNotSupportedException {
            if (!(spi instanceof Cloneable)) {
                throw new CloneNotSupportedException();
            }
            Delegate copy = (Delegate) super.clone();
            copy.spi = (MessageDigestSpi) spi.clone();
            return copy;
        }

        protected int engineGetDigestLength() {
            return spi.engineGetDigestLength();
        }

        protected void engineUpdate(byte input) {
            spi.engineUpdate(input);
        }

        protected void engineUpdate(byte[] input, int offset, int len) {
            spi.engineUpdate(input, offset, len);
        }

        protected void engineUpdate(ByteBuffer input) {
            spi.engineUpdate(input);
        }

        protected byte[] engineDigest() {
            return spi.engineDigest();
        }

        protected int engineDigest(byte[] buf, int offset, int len) throws DigestException {
            return spi.engineDigest(buf, offset, len);
        }

        protected void engineReset() {
            spi.engineReset();
        }
    }
}
