/*
 * HMAC (RFC 2104) over the library's digests: H((K ^ opad) || H((K ^ ipad) || text)), with a
 * key longer than the digest's block first replaced by its digest. The nested classes are
 * the registered implementations.
 */
package norq.security.provider;

import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.MacSpi;
import javax.crypto.SecretKey;

public class Hmac extends MacSpi implements Cloneable {
    private MessageDigest inner;
    private MessageDigest outer;
    private final int blockSize;
    private byte[] innerPad;    // key ^ ipad, fed to inner after each reset; null until init
    private byte[] outerPad;    // key ^ opad

    Hmac(String digest) {
        try {
            inner = Digests.create(digest);
            outer = Digests.create(digest);
        } catch (NoSuchAlgorithmException e) {
            throw new IllegalStateException(e.getMessage());
        }
        blockSize = Digests.blockSize(digest);
    }

    protected int engineGetMacLength() {
        return inner.getDigestLength();
    }

    protected void engineInit(Key key, AlgorithmParameterSpec params)
            throws InvalidKeyException, InvalidAlgorithmParameterException {
        if (params != null) {
            throw new InvalidAlgorithmParameterException("HMAC does not use parameters");
        }
        if (!(key instanceof SecretKey)) {
            throw new InvalidKeyException("Secret key expected");
        }
        byte[] secret = key.getEncoded();
        if (secret == null) {
            throw new InvalidKeyException("Missing key data");
        }
        if (secret.length > blockSize) {
            inner.reset();
            byte[] hashed = inner.digest(secret);
            java.util.Arrays.fill(secret, (byte) 0);
            secret = hashed;
        }
        innerPad = new byte[blockSize];
        outerPad = new byte[blockSize];
        for (int i = 0; i < blockSize; i++) {
            int k = i < secret.length ? secret[i] : 0;
            innerPad[i] = (byte) (k ^ 0x36);
            outerPad[i] = (byte) (k ^ 0x5c);
        }
        java.util.Arrays.fill(secret, (byte) 0);
        engineReset();
    }

    protected void engineUpdate(byte input) {
        inner.update(input);
    }

    protected void engineUpdate(byte[] input, int offset, int len) {
        inner.update(input, offset, len);
    }

    protected byte[] engineDoFinal() {
        byte[] innerHash = inner.digest();
        outer.reset();
        outer.update(outerPad);
        outer.update(innerHash);
        byte[] mac = outer.digest();
        engineReset();
        return mac;
    }

    protected void engineReset() {
        inner.reset();
        if (innerPad != null) {
            inner.update(innerPad);
        }
    }

    public Object clone() throws CloneNotSupportedException {
        Hmac copy = (Hmac) super.clone();
        copy.inner = (MessageDigest) inner.clone();
        copy.outer = (MessageDigest) outer.clone();
        copy.innerPad = innerPad == null ? null : (byte[]) innerPad.clone();
        copy.outerPad = outerPad == null ? null : (byte[]) outerPad.clone();
        return copy;
    }

    public static final class MD5 extends Hmac {
        public MD5() {
            super("MD5");
        }
    }

    public static final class SHA1 extends Hmac {
        public SHA1() {
            super("SHA-1");
        }
    }

    public static final class SHA256 extends Hmac {
        public SHA256() {
            super("SHA-256");
        }
    }

    public static final class SHA384 extends Hmac {
        public SHA384() {
            super("SHA-384");
        }
    }

    public static final class SHA512 extends Hmac {
        public SHA512() {
            super("SHA-512");
        }
    }
}
