/* Reads the chars of a String. */
package java.io;

public class StringReader extends Reader {
    private String text;
    private int length;
    private int pos;
    private int mark;

    public StringReader(String text) {
        this.text = text;
        length = text.length();
    }

    private void ensureOpen() throws IOException {
        if (text == null) {
            throw new IOException("Stream closed");
        }
    }

    public int read() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return pos < length ? text.charAt(pos++) : -1;
        }
    }

    public int read(char[] buffer, int offset, int count) throws IOException {
        synchronized (lock) {
            ensureOpen();
            checkRange(buffer.length, offset, count);
            if (count == 0) {
                return 0;
            }
            if (pos >= length) {
                return -1;
            }
            int n = Math.min(count, length - pos);
            text.getChars(pos, pos + n, buffer, offset);
            pos += n;
            return n;
        }
    }

    /** Moves by count (negative moves back, never before the start); the distance moved. */
    public long skip(long count) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (pos >= length) {
                return 0;
            }
            long n = Math.max(-pos, Math.min(length - pos, count));
            pos += (int) n;
            return n;
        }
    }

    public boolean ready() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return true;
        }
    }

    public boolean markSupported() {
        return true;
    }

    public void mark(int readAheadLimit) throws IOException {
        if (readAheadLimit < 0) {
            throw new IllegalArgumentException("Read-ahead limit < 0");
        }
        synchronized (lock) {
            ensureOpen();
            mark = pos;
        }
    }

    public void reset() throws IOException {
        synchronized (lock) {
            ensureOpen();
            pos = mark;
        }
    }

    public void close() {
        text = null;
    }
}
