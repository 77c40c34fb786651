/*
 * The library's own digests as MessageDigest objects, made without a provider lookup (for
 * code inside the library whose result must not depend on the installed providers).
 */
package norq.security.provider;

import java.nio.ByteBuffer;
import java.security.DigestException;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;

public final class Digests {
    private Digests() {
    }

    /** A new digest: "MD2", "MD5", "SHA-1", "SHA-256", "SHA-384" or "SHA-512". */
    public static MessageDigest create(String name) throws NoSuchAlgorithmException {
        if (name.equals("SHA-1")) {
            return new norq.security.SHA1();
        }
        if (name.equals("MD5")) {
            return new Wrapped(new MD5(), name);
        }
        if (name.equals("SHA-256")) {
            return new Wrapped(new SHA256(), name);
        }
        if (name.equals("SHA-384")) {
            return new Wrapped(new SHA384(), name);
        }
        if (name.equals("SHA-512")) {
            return new Wrapped(new SHA512(), name);
        }
        if (name.equals("MD2")) {
            return new Wrapped(new MD2(), name);
        }
        throw new NoSuchAlgorithmException(name + " MessageDigest not available");
    }

    /** The input block size of a digest, in bytes (what HMAC pads keys to). */
    static int blockSize(String name) {
        return name.equals("SHA-384") || name.equals("SHA-512") ? 128 : name.equals("MD2") ? 16 : 64;
    }

    private static final class Wrapped extends MessageDigest implements Cloneable {
        private BlockDigest block;
        private MD2 md2;

        Wrapped(BlockDigest block, String name) {
            super(name);
            this.block = block;
        }

        Wrapped(MD2 md2, String name) {
            super(name);
            this.md2 = md2;
        }

        protected int engineGetDigestLength() {
            return block != null ? block.engineGetDigestLength() : md2.engineGetDigestLength();
        }

        protected void engineUpdate(byte input) {
            if (block != null) {
                block.engineUpdate(input);
            } else {
                md2.engineUpdate(input);
            }
        }

        protected void engineUpdate(byte[] input, int offset, int len) {
            if (block != null) {
                block.engineUpdate(input, offset, len);
            } else {
                md2.engineUpdate(input, offset, len);
            }
        }

        protected void engineUpdate(ByteBuffer input) {
            super.engineUpdate(input);
        }

        protected byte[] engineDigest() {
            return block != null ? block.engineDigest() : md2.engineDigest();
        }

        protected int engineDigest(byte[] buf, int offset, int len) throws DigestException {
            if (block != null) {
                return block.engineDigest(buf, offset, len);
            }
            return super.engineDigest(buf, offset, len);
        }

        protected void engineReset() {
            if (block != null) {
                block.engineReset();
            } else {
                md2.engineReset();
            }
        }

        public Object clone() throws CloneNotSupportedException {
            Wrapped copy = (Wrapped) super.clone();
            if (block != null) {
                copy.block = (BlockDigest) block.clone();
            } else {
                copy.md2 = (MD2) md2.clone();
            }
            return copy;
        }
    }
}
