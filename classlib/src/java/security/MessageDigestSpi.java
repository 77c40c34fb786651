/* The operations a digest implementation provides. */
package java.security;

import java.nio.ByteBuffer;

public abstract class MessageDigestSpi {
    protected int engineGetDigestLength() {
        return 0;
    }

    protected abstract void engineUpdate(byte input);

    protected abstract void engineUpdate(byte[] input, int offset, int len);

    /** Feeds the buffer's remaining bytes; its position ends at its limit. */
    protected void engineUpdate(ByteBuffer input) {
        int n = input.remaining();
        if (n == 0) {
            return;
        }
        if (input.hasArray()) {
            int at = input.arrayOffset() + input.position();
            engineUpdate(input.array(), at, n);
            input.position(input.limit());
            return;
        }
        byte[] chunk = new byte[Math.min(n, 4096)];
        while (n > 0) {
            int k = Math.min(n, chunk.length);
            input.get(chunk, 0, k);
            engineUpdate(chunk, 0, k);
            n -= k;
        }
    }

    protected abstract byte[] engineDigest();

    protected int engineDigest(byte[] buf, int offset, int len) throws DigestException {
        byte[] digest = engineDigest();
        if (len < digest.length) {
            throw new DigestException("partial digests not returned");
        }
        if (buf == null) {
            throw new IllegalArgumentException("No output buffer given");
        }
        if (offset < 0 || offset > buf.length - digest.length) {
            throw new DigestException("insufficient space in the output buffer to store the digest");
        }
        System.arraycopy(digest, 0, buf, offset, digest.length);
        return digest.length;
    }

    protected abstract void engineReset();

    public Object clone() throws CloneNotSupportedException {
        if (this instanceof Cloneable) {
            return super.clone();
        }
        throw new CloneNotSupportedException();
    }
}
