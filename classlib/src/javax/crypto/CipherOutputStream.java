/*
 * An output stream that runs what is written through a cipher before passing it on; close
 * runs doFinal. A cipher failure at close (a partial block without padding) is an
 * IOException, never silently lost data.
 */
package javax.crypto;

import java.io.FilterOutputStream;
import java.io.IOException;
import java.io.OutputStream;

public class CipherOutputStream extends FilterOutputStream {
    private final Cipher cipher;
    private boolean closed;

    public CipherOutputStream(OutputStream os, Cipher c) {
        super(os);
        this.cipher = c;
    }

    protected CipherOutputStream(OutputStream os) {
        this(os, new NullCipher());
    }

    public void write(int b) throws IOException {
        write(new byte[] {(byte) b}, 0, 1);
    }

    public void write(byte[] b) throws IOException {
        write(b, 0, b.length);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return;
        }
        byte[] processed = cipher.update(b, off, len);
        if (processed != null && processed.length > 0) {
            out.write(processed);
        }
    }

    public void flush() throws IOException {
        out.flush();
    }

    public void close() throws IOException {
        if (closed) {
            return;
        }
        closed = true;
        byte[] last;
        try {
            last = cipher.doFinal();
        } catch (IllegalBlockSizeException e) {
            out.close();
            throw new IOException(e.toString());
        } catch (BadPaddingException e) {
            out.close();
            throw new IOException(e.toString());
        }
        try {
            if (last != null && last.length > 0) {
                out.write(last);
            }
            out.flush();
        } finally {
            out.close();
        }
    }
}
