/* Writes the compressed form of what is written to it. */
package java.util.zip;

import java.io.FilterOutputStream;
import java.io.IOException;
import java.io.OutputStream;

public class DeflaterOutputStream extends FilterOutputStream {
    protected Deflater def;
    protected byte[] buf;
    private boolean closed;
    private final boolean ownDeflater;

    public DeflaterOutputStream(OutputStream out, Deflater def, int size) {
        super(out);
        if (out == null || def == null) {
            throw new NullPointerException();
        }
        if (size <= 0) {
            throw new IllegalArgumentException("buffer size <= 0");
        }
        this.def = def;
        this.buf = new byte[size];
        this.ownDeflater = false;
    }

    public DeflaterOutputStream(OutputStream out, Deflater def) {
        this(out, def, 512);
    }

    public DeflaterOutputStream(OutputStream out) {
        super(out);
        if (out == null) {
            throw new NullPointerException();
        }
        this.def = new Deflater();
        this.buf = new byte[512];
        this.ownDeflater = true;
    }

    public void write(int b) throws IOException {
        byte[] one = new byte[1];
        one[0] = (byte) b;
        write(one, 0, 1);
    }

    public void write(byte[] b, int off, int count) throws IOException {
        if (def.finished()) {
            throw new IOException("write beyond end of stream");
        }
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || count < 0 || off > b.length - count) {
            throw new IndexOutOfBoundsException();
        }
        if (count == 0) {
            return;
        }
        def.setInput(b, off, count);
        while (!def.needsInput()) {
            deflate();
        }
    }

    protected void deflate() throws IOException {
        int n = def.deflate(buf, 0, buf.length);
        if (n > 0) {
            out.write(buf, 0, n);
        }
    }

    public void finish() throws IOException {
        if (!def.finished()) {
            def.finish();
            while (!def.finished()) {
                deflate();
            }
        }
    }

    public void close() throws IOException {
        if (!closed) {
            try {
                finish();
            } finally {
                if (ownDeflater) {
                    def.end();
                }
                out.close();
                closed = true;
            }
        }
    }
}
