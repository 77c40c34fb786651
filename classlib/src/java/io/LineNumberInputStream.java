/*
 * @deprecated Counts lines of a byte stream: "\n", "\r" and "\r\n" each read as one '\n'.
 * Bytes are not decoded; LineNumberReader counts lines of text.
 */
package java.io;

public class LineNumberInputStream extends FilterInputStream {
    private int pushBack = -1;  // a byte read after '\r' that was not '\n'
    private int lineNumber;
    private int markLineNumber;
    private int markPushBack = -1;

    public LineNumberInputStream(InputStream in) {
        super(in);
    }

    public int read() throws IOException {
        int c = pushBack;
        if (c != -1) {
            pushBack = -1;
        } else {
            c = in.read();
        }
        if (c == '\r') {
            pushBack = in.read();
            if (pushBack == '\n') {
                pushBack = -1;
            }
            lineNumber++;
            return '\n';
        }
        if (c == '\n') {
            lineNumber++;
        }
        return c;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        int c = read();
        if (c == -1) {
            return -1;
        }
        b[off] = (byte) c;
        int done = 1;
        while (done < len) {
            c = read();
            if (c == -1) {
                break;
            }
            b[off + done++] = (byte) c;
        }
        return done;
    }

    public long skip(long n) throws IOException {
        long done = 0;
        while (done < n && read() != -1) {
            done++;
        }
        return done;
    }

    public void setLineNumber(int lineNumber) {
        this.lineNumber = lineNumber;
    }

    public int getLineNumber() {
        return lineNumber;
    }

    /** At least half the bytes below are there: each pair may be one "\r\n". */
    public int available() throws IOException {
        return pushBack == -1 ? in.available() / 2 : in.available() / 2 + 1;
    }

    public void mark(int readlimit) {
        markLineNumber = lineNumber;
        markPushBack = pushBack;
        in.mark(readlimit);
    }

    public void reset() throws IOException {
        lineNumber = markLineNumber;
        pushBack = markPushBack;
        in.reset();
    }
}
