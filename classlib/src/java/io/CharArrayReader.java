/* Reads the chars of an array region. */
package java.io;

public class CharArrayReader extends Reader {
    protected char[] buf;
    protected int pos;
    protected int markedPos;
    protected int count;

    public CharArrayReader(char[] buffer) {
        buf = buffer;
        count = buffer.length;
    }

    public CharArrayReader(char[] buffer, int offset, int length) {
        if (offset < 0 || offset > buffer.length || length < 0 || offset + length < 0) {
            throw new IllegalArgumentException();
        }
        buf = buffer;
        pos = offset;
        markedPos = offset;
        count = Math.min(offset + length, buffer.length);
    }

    private void ensureOpen() throws IOException {
        if (buf == null) {
            throw new IOException("Stream closed");
        }
    }

    public int read() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return pos < count ? buf[pos++] : -1;
        }
    }

    public int read(char[] target, int offset, int length) throws IOException {
        synchronized (lock) {
            ensureOpen();
            checkRange(target.length, offset, length);
            if (length == 0) {
                return 0;
            }
            if (pos >= count) {
                return -1;
            }
            int n = Math.min(length, count - pos);
            System.arraycopy(buf, pos, target, offset, n);
            pos += n;
            return n;
        }
    }

    public long skip(long n) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (n <= 0) {
                return 0;
            }
            long moved = Math.min(n, count - pos);
            pos += (int) moved;
            return moved;
        }
    }

    public boolean ready() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return count - pos > 0;
        }
    }

    public boolean markSupported() {
        return true;
    }

    public void mark(int readAheadLimit) throws IOException {
        synchronized (lock) {
            ensureOpen();
            markedPos = pos;
        }
    }

    public void reset() throws IOException {
        synchronized (lock) {
            ensureOpen();
            pos = markedPos;
        }
    }

    public void close() {
        buf = null;
    }
}
