/* Buffers the bytes of another stream; supports mark and reset within the read limit. */
package java.io;

public class BufferedInputStream extends FilterInputStream {
    protected volatile byte[] buf;
    protected int count;
    protected int pos;
    protected int markpos = -1;
    protected int marklimit;

    public BufferedInputStream(InputStream in) {
        this(in, 8192);
    }

    public BufferedInputStream(InputStream in, int size) {
        super(in);
        if (size <= 0) {
            throw new IllegalArgumentException("Buffer size <= 0");
        }
        buf = new byte[size];
    }

    private InputStream input() throws IOException {
        if (in == null || buf == null) {
            throw new IOException("Stream closed");
        }
        return in;
    }

    /** Reads more after `count`, keeping the marked part; the bytes read, -1 at the end. */
    private int fill() throws IOException {
        InputStream input = input();
        if (markpos < 0) {
            pos = 0;
            count = 0;
        } else if (count == buf.length) {
            if (markpos > 0) {
                int kept = count - markpos;
                System.arraycopy(buf, markpos, buf, 0, kept);
                pos -= markpos;
                count = kept;
                markpos = 0;
            } else if (buf.length >= marklimit) {
                markpos = -1;  // past the limit: the mark is dropped
                pos = 0;
                count = 0;
            } else {
                int size = Math.min(buf.length * 2, marklimit);
                byte[] larger = new byte[size];
                System.arraycopy(buf, 0, larger, 0, count);
                buf = larger;
            }
        }
        int n = input.read(buf, count, buf.length - count);
        if (n > 0) {
            count += n;
        }
        return n;
    }

    public synchronized int read() throws IOException {
        if (pos >= count) {
            if (fill() <= 0 || pos >= count) {
                return -1;
            }
        }
        return buf[pos++] & 0xFF;
    }

    public synchronized int read(byte[] target, int offset, int length) throws IOException {
        input();
        if (offset < 0 || length < 0 || offset > target.length - length) {
            throw new IndexOutOfBoundsException();
        }
        if (length == 0) {
            return 0;
        }
        int done = 0;
        for (;;) {
            int left = count - pos;
            if (left <= 0) {
                // A large read with no mark goes straight to the stream.
                if (length - done >= buf.length && markpos < 0) {
                    int n = in.read(target, offset + done, length - done);
                    if (n <= 0) {
                        return done == 0 ? n : done;
                    }
                    done += n;
                } else {
                    int n = fill();
                    if (n <= 0) {
                        return done == 0 ? -1 : done;
                    }
                    continue;
                }
            } else {
                int n = Math.min(left, length - done);
                System.arraycopy(buf, pos, target, offset + done, n);
                pos += n;
                done += n;
            }
            if (done >= length || in.available() <= 0) {
                return done;
            }
        }
    }

    public synchronized long skip(long n) throws IOException {
        InputStream input = input();
        if (n <= 0) {
            return 0;
        }
        long left = count - pos;
        if (left <= 0) {
            if (markpos < 0) {
                return input.skip(n);
            }
            if (fill() <= 0) {
                return 0;
            }
            left = count - pos;
        }
        long skipped = Math.min(left, n);
        pos += (int) skipped;
        return skipped;
    }

    public synchronized int available() throws IOException {
        int inBuffer = count - pos;
        int more = input().available();
        return inBuffer > Integer.MAX_VALUE - more ? Integer.MAX_VALUE : inBuffer + more;
    }

    public synchronized void mark(int readLimit) {
        marklimit = readLimit;
        markpos = pos;
    }

    public synchronized void reset() throws IOException {
        input();
        if (markpos < 0) {
            throw new IOException("Resetting to invalid mark");
        }
        pos = markpos;
    }

    public boolean markSupported() {
        return true;
    }

    public void close() throws IOException {
        InputStream input = in;
        buf = null;
        in = null;
        if (input != null) {
            input.close();
        }
    }
}
