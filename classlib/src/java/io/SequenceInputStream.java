/* The streams of an enumeration (or a pair) read one after another; each is closed at its end. */
package java.io;

import java.util.Enumeration;
import java.util.NoSuchElementException;

public class SequenceInputStream extends InputStream {
    private final Enumeration<? extends InputStream> streams;
    private InputStream current;  // null once every stream has ended

    public SequenceInputStream(Enumeration<? extends InputStream> e) {
        streams = e;
        nextStream();
    }

    public SequenceInputStream(InputStream s1, InputStream s2) {
        java.util.Vector<InputStream> pair = new java.util.Vector<InputStream>(2);
        pair.addElement(s1);
        pair.addElement(s2);
        streams = pair.elements();
        nextStream();
    }

    private void nextStream() {
        if (streams.hasMoreElements()) {
            current = streams.nextElement();
            if (current == null) {
                throw new NullPointerException();
            }
        } else {
            current = null;
        }
    }

    /** Closes the stream that ended and moves to the next. */
    private void advance() throws IOException {
        if (current != null) {
            current.close();
        }
        nextStream();
    }

    public int available() throws IOException {
        return current == null ? 0 : current.available();
    }

    public int read() throws IOException {
        while (current != null) {
            int b = current.read();
            if (b != -1) {
                return b;
            }
            advance();
        }
        return -1;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (current == null) {
            return -1;
        }
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || len > b.length - off) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        while (current != null) {
            int n = current.read(b, off, len);
            if (n > 0) {
                return n;
            }
            advance();
        }
        return -1;
    }

    /** Closes every stream not yet read to its end. */
    public void close() throws IOException {
        while (current != null) {
            advance();
        }
    }
}
