/*
 * An input stream that runs what it reads through a cipher: update while the underlying
 * stream has data, doFinal at its end. A cipher failure at the end (bad padding, a partial
 * block) is an IOException, never a silently shortened stream.
 */
package javax.crypto;

import java.io.FilterInputStream;
import java.io.IOException;
import java.io.InputStream;

public class CipherInputStream extends FilterInputStream {
    private static final int CHUNK = 512;

    private final Cipher cipher;
    private final byte[] input = new byte[CHUNK];
    private byte[] output;      // processed bytes not yet returned; null when empty
    private int outputAt;
    private boolean done;       // the underlying stream has ended and doFinal has run
    private boolean closed;

    public CipherInputStream(InputStream is, Cipher c) {
        super(is);
        this.cipher = c;
    }

    protected CipherInputStream(InputStream is) {
        this(is, new NullCipher());
    }

    /** Fills output; false at the end of the stream. */
    private boolean fill() throws IOException {
        while (output == null || outputAt >= output.length) {
            if (done) {
                return false;
            }
            int n = in.read(input, 0, CHUNK);
            output = null;
            outputAt = 0;
            if (n < 0) {
                done = true;
                try {
                    output = cipher.doFinal();
                } catch (IllegalBlockSizeException e) {
                    throw new IOException(e.toString());
                } catch (BadPaddingException e) {
                    throw new IOException(e.toString());
                }
            } else if (n > 0) {
                output = cipher.update(input, 0, n);
            }
        }
        return true;
    }

    public int read() throws IOException {
        if (!fill()) {
            return -1;
        }
        return output[outputAt++] & 0xff;
    }

    public int read(byte[] b) throws IOException {
        return read(b, 0, b.length);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        if (!fill()) {
            return -1;
        }
        int n = Math.min(len, output.length - outputAt);
        System.arraycopy(output, outputAt, b, off, n);
        outputAt += n;
        return n;
    }

    /** Skips only bytes already processed. */
    public long skip(long n) throws IOException {
        int available = available();
        if (n <= 0) {
            return 0;
        }
        int skipped = (int) Math.min(n, available);
        outputAt += skipped;
        return skipped;
    }

    public int available() throws IOException {
        return output == null ? 0 : output.length - outputAt;
    }

    public void close() throws IOException {
        if (closed) {
            return;
        }
        closed = true;
        in.close();
        if (!done) {
            // return the cipher to its initialised state
            try {
                cipher.doFinal();
            } catch (Exception e) {
                // the rest of the stream is abandoned
            }
        }
    }

    public boolean markSupported() {
        return false;
    }
}
