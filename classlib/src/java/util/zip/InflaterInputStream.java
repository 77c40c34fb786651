/* Reads the decompressed form of a compressed stream. */
package java.util.zip;

import java.io.EOFException;
import java.io.FilterInputStream;
import java.io.IOException;
import java.io.InputStream;

public class InflaterInputStream extends FilterInputStream {
    protected Inflater inf;
    protected byte[] buf;
    protected int len;
    private boolean closed;
    private boolean reachedEOF;
    private final boolean ownInflater;
    private final byte[] single = new byte[1];

    public InflaterInputStream(InputStream in, Inflater inf, int size) {
        super(in);
        if (in == null || inf == null) {
            throw new NullPointerException();
        }
        if (size <= 0) {
            throw new IllegalArgumentException("buffer size <= 0");
        }
        this.inf = inf;
        this.buf = new byte[size];
        this.ownInflater = false;
    }

    public InflaterInputStream(InputStream in, Inflater inf) {
        this(in, inf, 512);
    }

    public InflaterInputStream(InputStream in) {
        super(in);
        if (in == null) {
            throw new NullPointerException();
        }
        this.inf = new Inflater();
        this.buf = new byte[512];
        this.ownInflater = true;
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public int read() throws IOException {
        ensureOpen();
        return read(single, 0, 1) == -1 ? -1 : single[0] & 0xFF;
    }

    public int read(byte[] b, int off, int count) throws IOException {
        ensureOpen();
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || count < 0 || off > b.length - count) {
            throw new IndexOutOfBoundsException();
        }
        if (count == 0) {
            return 0;
        }
        try {
            int n;
            while ((n = inf.inflate(b, off, count)) == 0) {
                if (inf.finished() || inf.needsDictionary()) {
                    reachedEOF = true;
                    return -1;
                }
                if (inf.needsInput()) {
                    fill();
                }
            }
            return n;
        } catch (DataFormatException e) {
            String message = e.getMessage();
            throw new ZipException(message != null ? message : "Invalid ZLIB data format");
        }
    }

    protected void fill() throws IOException {
        ensureOpen();
        len = in.read(buf, 0, buf.length);
        if (len == -1) {
            throw new EOFException("Unexpected end of ZLIB input stream");
        }
        inf.setInput(buf, 0, len);
    }

    public int available() throws IOException {
        ensureOpen();
        return reachedEOF ? 0 : 1;
    }

    public long skip(long n) throws IOException {
        if (n < 0) {
            throw new IllegalArgumentException("negative skip length");
        }
        ensureOpen();
        byte[] scratch = new byte[512];
        long total = 0;
        while (total < n) {
            long left = n - total;
            int got = read(scratch, 0, left < scratch.length ? (int) left : scratch.length);
            if (got == -1) {
                reachedEOF = true;
                break;
            }
            total += got;
        }
        return total;
    }

    public boolean markSupported() {
        return false;
    }

    public synchronized void mark(int readlimit) {
    }

    public synchronized void reset() throws IOException {
        throw new IOException("mark/reset not supported");
    }

    public void close() throws IOException {
        if (!closed) {
            if (ownInflater) {
                inf.end();
            }
            in.close();
            closed = true;
        }
    }
}
