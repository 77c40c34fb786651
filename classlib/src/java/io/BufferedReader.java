/*
 * Buffers the chars of another reader and reads lines. A line ends at "\n", "\r" or "\r\n";
 * after a '\r' a following '\n' is skipped even when it arrives with a later fill.
 */
package java.io;

public class BufferedReader extends Reader {
    private static final int DEFAULT_SIZE = 8192;

    private Reader in;
    private char[] buffer;
    private int pos;
    private int end;
    private boolean skipLineFeed;  // the last line ended at '\r'
    private int markPos = -1;
    private int readAheadLimit;
    private boolean markSkipLineFeed;

    public BufferedReader(Reader in, int size) {
        super(in);
        if (size <= 0) {
            throw new IllegalArgumentException("Buffer size <= 0");
        }
        this.in = in;
        buffer = new char[size];
    }

    public BufferedReader(Reader in) {
        this(in, DEFAULT_SIZE);
    }

    private void ensureOpen() throws IOException {
        if (in == null) {
            throw new IOException("Stream closed");
        }
    }

    /** Reads more chars after `end`, keeping a marked part; false at the end of the input. */
    private boolean fill() throws IOException {
        if (markPos < 0) {
            pos = 0;
            end = 0;
        } else {
            int kept = end - markPos;
            if (kept >= readAheadLimit) {
                markPos = -1;  // read past the limit: the mark is dropped
                pos = 0;
                end = 0;
            } else {
                if (readAheadLimit > buffer.length) {
                    char[] larger = new char[readAheadLimit];
                    System.arraycopy(buffer, markPos, larger, 0, kept);
                    buffer = larger;
                } else {
                    System.arraycopy(buffer, markPos, buffer, 0, kept);
                }
                pos -= markPos;
                end = kept;
                markPos = 0;
            }
        }
        int n;
        do {
            n = in.read(buffer, end, buffer.length - end);
        } while (n == 0);
        if (n < 0) {
            return false;
        }
        end += n;
        return true;
    }

    /** Skips a '\n' left from a "\r\n" split across reads; false at the end. */
    private boolean available() throws IOException {
        if (pos >= end && !fill()) {
            return false;
        }
        if (skipLineFeed) {
            skipLineFeed = false;
            if (buffer[pos] == '\n') {
                pos++;
                return available();
            }
        }
        return true;
    }

    public int read() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (!available()) {
                return -1;
            }
            return buffer[pos++];
        }
    }

    public int read(char[] target, int offset, int length) throws IOException {
        synchronized (lock) {
            ensureOpen();
            checkRange(target.length, offset, length);
            if (length == 0) {
                return 0;
            }
            if (!available()) {
                return -1;
            }
            int done = Math.min(length, end - pos);
            System.arraycopy(buffer, pos, target, offset, done);
            pos += done;
            // Take more only while it is there without blocking.
            while (done < length && in.ready()) {
                if (!available()) {
                    break;
                }
                int n = Math.min(length - done, end - pos);
                System.arraycopy(buffer, pos, target, offset + done, n);
                pos += n;
                done += n;
            }
            return done;
        }
    }

    /** The next line without its ending; null at the end of the input. */
    public String readLine() throws IOException {
        return readLine(false);
    }

    /** readLine, first skipping a '\n' that ends a line whose '\r' the caller has read. */
    String readLine(boolean ignoreLineFeed) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (ignoreLineFeed) {
                skipLineFeed = true;
            }
            if (!available()) {
                return null;
            }
            StringBuilder line = null;
            for (;;) {
                int start = pos;
                while (pos < end) {
                    char c = buffer[pos];
                    if (c == '\n' || c == '\r') {
                        String text = finish(line, start, pos);
                        pos++;
                        skipLineFeed = c == '\r';
                        return text;
                    }
                    pos++;
                }
                if (line == null) {
                    line = new StringBuilder(end - start + 80);
                }
                line.append(buffer, start, end - start);
                if (!fill()) {
                    return line.toString();
                }
            }
        }
    }

    private String finish(StringBuilder line, int start, int stop) {
        if (line == null) {
            return new String(buffer, start, stop - start);
        }
        line.append(buffer, start, stop - start);
        return line.toString();
    }

    public long skip(long count) throws IOException {
        if (count < 0) {
            throw new IllegalArgumentException("skip value is negative");
        }
        synchronized (lock) {
            ensureOpen();
            long done = 0;
            while (done < count && available()) {
                int n = (int) Math.min(count - done, end - pos);
                pos += n;
                done += n;
            }
            return done;
        }
    }

    public boolean ready() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (skipLineFeed && pos < end && buffer[pos] == '\n') {
                pos++;
                skipLineFeed = false;
            }
            return pos < end || in.ready();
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
            this.readAheadLimit = readAheadLimit;
            markPos = pos;
            markSkipLineFeed = skipLineFeed;
        }
    }

    public void reset() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (markPos < 0) {
                throw new IOException("Stream not marked");
            }
            pos = markPos;
            skipLineFeed = markSkipLineFeed;
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (in != null) {
                in.close();
                in = null;
                buffer = null;
            }
        }
    }
}
