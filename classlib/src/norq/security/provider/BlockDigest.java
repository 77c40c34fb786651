/*
 * The buffering and padding shared by the Merkle-Damgard digests (MD5, SHA-2): input is cut
 * into blocks, and the last block gets 0x80, zeros and the message length in bits
 * (lengthBytes long, big- or little-endian as the algorithm says).
 */
package norq.security.provider;

import java.security.DigestException;
import java.security.MessageDigestSpi;

abstract class BlockDigest extends MessageDigestSpi implements Cloneable {
    private final int digestLength;
    private final int lengthBytes;
    private final boolean bigEndianLength;
    private byte[] buffer;
    private int buffered;       // bytes waiting in buffer, always < buffer.length
    private long byteCount;     // message bytes so far

    BlockDigest(int blockSize, int digestLength, int lengthBytes, boolean bigEndianLength) {
        this.buffer = new byte[blockSize];
        this.digestLength = digestLength;
        this.lengthBytes = lengthBytes;
        this.bigEndianLength = bigEndianLength;
    }

    /** Mixes one block at b[off..off+blockSize) into the state. */
    abstract void processBlock(byte[] b, int off);

    /** Writes the state (digestLength bytes) at out[off]. */
    abstract void writeState(byte[] out, int off);

    /** Sets the initial state. */
    abstract void initState();

    /** Deep-copies the state arrays into a clone. */
    abstract void copyStateTo(BlockDigest copy);

    protected final int engineGetDigestLength() {
        return digestLength;
    }

    protected final void engineUpdate(byte input) {
        buffer[buffered++] = input;
        byteCount++;
        if (buffered == buffer.length) {
            processBlock(buffer, 0);
            buffered = 0;
        }
    }

    protected final void engineUpdate(byte[] input, int offset, int len) {
        if (len <= 0) {
            return;
        }
        byteCount += len;
        int blockSize = buffer.length;
        if (buffered > 0) {
            int n = Math.min(len, blockSize - buffered);
            System.arraycopy(input, offset, buffer, buffered, n);
            buffered += n;
            offset += n;
            len -= n;
            if (buffered < blockSize) {
                return;
            }
            processBlock(buffer, 0);
            buffered = 0;
        }
        while (len >= blockSize) {
            processBlock(input, offset);
            offset += blockSize;
            len -= blockSize;
        }
        if (len > 0) {
            System.arraycopy(input, offset, buffer, 0, len);
            buffered = len;
        }
    }

    protected final byte[] engineDigest() {
        byte[] out = new byte[digestLength];
        finish(out, 0);
        return out;
    }

    protected final int engineDigest(byte[] buf, int offset, int len) throws DigestException {
        if (len < digestLength) {
            throw new DigestException("partial digests not returned");
        }
        if (offset < 0 || offset > buf.length - digestLength) {
            throw new DigestException("insufficient space in the output buffer to store the digest");
        }
        finish(buf, offset);
        return digestLength;
    }

    private void finish(byte[] out, int offset) {
        long bits = byteCount << 3;
        int blockSize = buffer.length;
        buffer[buffered++] = (byte) 0x80;
        if (buffered > blockSize - lengthBytes) {
            fill(buffered, blockSize);
            processBlock(buffer, 0);
            buffered = 0;
        }
        fill(buffered, blockSize - 8);
        for (int i = 0; i < 8; i++) {
            int at = bigEndianLength ? blockSize - 1 - i : blockSize - 8 + i;
            buffer[at] = (byte) (bits >>> (8 * i));
        }
        processBlock(buffer, 0);
        writeState(out, offset);
        engineReset();
    }

    private void fill(int from, int to) {
        for (int i = from; i < to; i++) {
            buffer[i] = 0;
        }
    }

    protected final void engineReset() {
        fill(0, buffer.length);
        buffered = 0;
        byteCount = 0;
        initState();
    }

    public Object clone() throws CloneNotSupportedException {
        BlockDigest copy = (BlockDigest) super.clone();
        copy.buffer = (byte[]) buffer.clone();
        copyStateTo(copy);
        return copy;
    }

    static int readIntBE(byte[] b, int off) {
        return (b[off] << 24) | ((b[off + 1] & 0xff) << 16) | ((b[off + 2] & 0xff) << 8) | (b[off + 3] & 0xff);
    }

    static int readIntLE(byte[] b, int off) {
        return (b[off] & 0xff) | ((b[off + 1] & 0xff) << 8) | ((b[off + 2] & 0xff) << 16) | (b[off + 3] << 24);
    }

    static void writeIntBE(int v, byte[] b, int off) {
        b[off] = (byte) (v >>> 24);
        b[off + 1] = (byte) (v >>> 16);
        b[off + 2] = (byte) (v >>> 8);
        b[off + 3] = (byte) v;
    }

    static void writeIntLE(int v, byte[] b, int off) {
        b[off] = (byte) v;
        b[off + 1] = (byte) (v >>> 8);
        b[off + 2] = (byte) (v >>> 16);
        b[off + 3] = (byte) (v >>> 24);
    }
}
