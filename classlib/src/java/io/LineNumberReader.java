/*
 * A buffered reader that counts lines. Each of "\n", "\r" and "\r\n" ends a line and reads as
 * one '\n'; the count starts at 0 and goes up at every line end read (readLine included).
 */
package java.io;

public class LineNumberReader extends BufferedReader {
    private int lineNumber;
    private boolean skipLF;  // the last char read was '\r': a following '\n' belongs to it
    private int markedLineNumber;
    private boolean markedSkipLF;

    public LineNumberReader(Reader in) {
        super(in);
    }

    public LineNumberReader(Reader in, int size) {
        super(in, size);
    }

    public void setLineNumber(int lineNumber) {
        this.lineNumber = lineNumber;
    }

    public int getLineNumber() {
        return lineNumber;
    }

    public int read() throws IOException {
        synchronized (lock) {
            int c = super.read();
            if (skipLF) {
                skipLF = false;
                if (c == '\n') {
                    c = super.read();
                }
            }
            if (c == '\r') {
                skipLF = true;
                lineNumber++;
                return '\n';
            }
            if (c == '\n') {
                lineNumber++;
            }
            return c;
        }
    }

    /** Reads chars as they come; line ends are counted but not changed. */
    public int read(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            int n = super.read(cbuf, off, len);
            for (int i = off; i < off + n; i++) {
                char c = cbuf[i];
                if (skipLF) {
                    skipLF = false;
                    if (c == '\n') {
                        continue;
                    }
                }
                if (c == '\r') {
                    skipLF = true;
                    lineNumber++;
                } else if (c == '\n') {
                    lineNumber++;
                }
            }
            return n;
        }
    }

    public String readLine() throws IOException {
        synchronized (lock) {
            String line = readLine(skipLF);
            skipLF = false;
            if (line != null) {
                lineNumber++;
            }
            return line;
        }
    }

    /** Skips n chars as read(char[], int, int) gives them. */
    public long skip(long n) throws IOException {
        if (n < 0) {
            throw new IllegalArgumentException("skip() value is negative");
        }
        synchronized (lock) {
            char[] scratch = new char[(int) Math.min(n, 8192)];
            long done = 0;
            while (done < n) {
                int got = read(scratch, 0, (int) Math.min(n - done, scratch.length));
                if (got == -1) {
                    break;
                }
                done += got;
            }
            return done;
        }
    }

    public void mark(int readAheadLimit) throws IOException {
        synchronized (lock) {
            // One more char may be needed to see past a '\r' when reset.
            super.mark(skipLF ? readAheadLimit + 1 : readAheadLimit);
            markedLineNumber = lineNumber;
            markedSkipLF = skipLF;
        }
    }

    public void reset() throws IOException {
        synchronized (lock) {
            super.reset();
            lineNumber = markedLineNumber;
            skipLF = markedSkipLF;
        }
    }
}
