/* A reader that can push chars back, to be read again first (the last pushed comes first). */
package java.io;

public class PushbackReader extends FilterReader {
    private char[] buf;  // null once closed
    private int pos;     // pushed chars are buf[pos, buf.length)

    public PushbackReader(Reader in, int size) {
        super(in);
        if (size <= 0) {
            throw new IllegalArgumentException("size <= 0");
        }
        buf = new char[size];
        pos = size;
    }

    public PushbackReader(Reader in) {
        this(in, 1);
    }

    private void ensureOpen() throws IOException {
        if (buf == null) {
            throw new IOException("Stream closed");
        }
    }

    public int read() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (pos < buf.length) {
                return buf[pos++];
            }
            return super.read();
        }
    }

    public int read(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            checkRange(cbuf.length, off, len);
            if (len == 0) {
                return 0;
            }
            int done = Math.min(len, buf.length - pos);
            System.arraycopy(buf, pos, cbuf, off, done);
            pos += done;
            if (done < len) {
                int n = super.read(cbuf, off + done, len - done);
                if (n == -1) {
                    return done == 0 ? -1 : done;
                }
                done += n;
            }
            return done;
        }
    }

    public void unread(int c) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (pos == 0) {
                throw new IOException("Pushback buffer overflow");
            }
            buf[--pos] = (char) c;
        }
    }

    public void unread(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (len > pos) {
                throw new IOException("Pushback buffer overflow");
            }
            pos -= len;
            System.arraycopy(cbuf, off, buf, pos, len);
        }
    }

    public void unread(char[] cbuf) throws IOException {
        unread(cbuf, 0, cbuf.length);
    }

    public boolean ready() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return pos < buf.length || super.ready();
        }
    }

    public void mark(int readAheadLimit) throws IOException {
        throw new IOException("mark/reset not supported");
    }

    public void reset() throws IOException {
        throw new IOException("mark/reset not supported");
    }

    public boolean markSupported() {
        return false;
    }

    public void close() throws IOException {
        synchronized (lock) {
            in.close();
            buf = null;
        }
    }

    public long skip(long n) throws IOException {
        if (n < 0) {
            throw new IllegalArgumentException("skip value is negative");
        }
        synchronized (lock) {
            ensureOpen();
            int pushed = buf.length - pos;
            if (pushed > 0) {
                if (n <= pushed) {
                    pos += (int) n;
                    return n;
                }
                pos = buf.length;
                return pushed + super.skip(n - pushed);
            }
            return super.skip(n);
        }
    }
}
