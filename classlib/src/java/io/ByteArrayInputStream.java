/* Reads the bytes of an array; the VM wraps system resources in it with the ([B)V constructor. */
package java.io;

public class ByteArrayInputStream extends InputStream {
    protected byte[] buf;
    protected int pos;
    protected int count;
    protected int mark;

    public ByteArrayInputStream(byte[] buffer) {
        this(buffer, 0, buffer.length);
    }

    public ByteArrayInputStream(byte[] buffer, int offset, int length) {
        buf = buffer;
        pos = offset;
        mark = offset;
        count = offset + length > buffer.length ? buffer.length : offset + length;
    }

    public synchronized int read() {
        return pos < count ? buf[pos++] & 0xFF : -1;
    }

    public synchronized int read(byte[] buffer, int offset, int length) {
        if (offset < 0 || length < 0 || length > buffer.length - offset) {
            throw new IndexOutOfBoundsException();
        }
        if (pos >= count) {
            return -1;
        }
        if (length > count - pos) {
            length = count - pos;
        }
        System.arraycopy(buf, pos, buffer, offset, length);
        pos += length;
        return length;
    }

    public synchronized long skip(long n) {
        long left = count - pos;
        if (n > left) {
            n = left;
        }
        if (n < 0) {
            return 0;
        }
        pos += (int) n;
        return n;
    }

    public synchronized int available() {
        return count - pos;
    }

    public boolean markSupported() {
        return true;
    }

    public void mark(int readAheadLimit) {
        mark = pos;
    }

    public synchronized void reset() {
        pos = mark;
    }

    public void close() throws IOException {
    }
}
