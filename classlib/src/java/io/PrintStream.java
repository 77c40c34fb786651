/*
 * Prints text to a byte stream in a charset (the default one unless named). Failures of the
 * stream are remembered for checkError instead of thrown, as printing never throws
 * IOException. With automatic flushing every byte array written flushes the stream, and so
 * does each print (its bytes are such an array), and once more println, a written '\n' byte
 * and printed text holding a '\n'. A high surrogate printed last waits for its partner.
 */
package java.io;

import java.util.Formatter;

public class PrintStream extends FilterOutputStream implements Appendable, Closeable {
    private final boolean autoFlush;
    private final PrintEncoder encoder;     // null: UTF-8, encoded here (start-up loads no codec)
    private char pendingHigh;               // UTF-8: a high surrogate waiting for its partner
    private final String lineSeparator;
    private boolean trouble;
    private boolean closing;
    private boolean closed;
    private byte[] bytes = new byte[64];

    public PrintStream(OutputStream out) {
        this(out, false);
    }

    public PrintStream(OutputStream out, boolean autoFlush) {
        this(checked(out), autoFlush, defaultEncoder());
    }

    public PrintStream(OutputStream out, boolean autoFlush, String encoding) throws UnsupportedEncodingException {
        this(checked(out), autoFlush, PrintEncoder.forName(encoding));
    }

    public PrintStream(String fileName) throws FileNotFoundException {
        this(new FileOutputStream(fileName), false);
    }

    /** The default charset's encoder, or null when it is UTF-8. */
    private static PrintEncoder defaultEncoder() {
        String name = System.getProperty("file.encoding");
        if (name == null || name.equalsIgnoreCase("UTF-8") || name.equalsIgnoreCase("UTF8")) {
            return null;
        }
        return PrintEncoder.forDefault();
    }

    public PrintStream(String fileName, String csn) throws FileNotFoundException, UnsupportedEncodingException {
        this(false, PrintEncoder.forName(csn), new FileOutputStream(fileName));
    }

    public PrintStream(File file) throws FileNotFoundException {
        this(new FileOutputStream(file), false);
    }

    public PrintStream(File file, String csn) throws FileNotFoundException, UnsupportedEncodingException {
        this(false, PrintEncoder.forName(csn), new FileOutputStream(file));
    }

    private PrintStream(OutputStream out, boolean autoFlush, PrintEncoder encoder) {
        super(out);
        this.autoFlush = autoFlush;
        this.encoder = encoder;
        String separator = System.getProperty("line.separator");
        lineSeparator = separator == null ? "\n" : separator;
    }

    /** The charset is checked before the file is opened, so a bad name leaves no file behind. */
    private PrintStream(boolean autoFlush, PrintEncoder encoder, OutputStream out) {
        this(out, autoFlush, encoder);
    }

    private static OutputStream checked(OutputStream out) {
        if (out == null) {
            throw new NullPointerException("Null output stream");
        }
        return out;
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    private void failed(IOException e) {
        if (e instanceof InterruptedIOException) {
            Thread.currentThread().interrupt();
        } else {
            trouble = true;
        }
    }

    public void flush() {
        synchronized (this) {
            try {
                ensureOpen();
                out.flush();
            } catch (IOException e) {
                failed(e);
            }
        }
    }

    public void close() {
        synchronized (this) {
            if (closing) {
                return;
            }
            closing = true;
            try {
                if (encoder != null) {
                    encoder.finish(out);
                } else if (pendingHigh != 0) {
                    pendingHigh = 0;
                    out.write('?');
                }
                out.close();
            } catch (IOException e) {
                trouble = true;
            }
            closed = true;
        }
    }

    /** Flushes, then answers whether this stream (or the PrintStream below it) ever failed. */
    public boolean checkError() {
        if (!closed) {
            flush();
        }
        if (out instanceof PrintStream) {
            return ((PrintStream) out).checkError();
        }
        return trouble;
    }

    protected void setError() {
        trouble = true;
    }

    protected void clearError() {
        trouble = false;
    }

    public void write(int b) {
        synchronized (this) {
            try {
                ensureOpen();
                out.write(b);
                if (b == '\n' && autoFlush) {
                    out.flush();
                }
            } catch (IOException e) {
                failed(e);
            }
        }
    }

    public void write(byte[] buf, int off, int len) {
        synchronized (this) {
            try {
                ensureOpen();
                out.write(buf, off, len);
                if (autoFlush) {
                    out.flush();
                }
            } catch (IOException e) {
                failed(e);
            }
        }
    }

    /** The byte buffer with room for n bytes, what it holds kept. (No Math here: a program's
     * first long line would load that class for one comparison.) */
    private byte[] room(int n) {
        if (bytes.length < n) {
            byte[] larger = new byte[n > bytes.length * 2 ? n : bytes.length * 2];
            System.arraycopy(bytes, 0, larger, 0, bytes.length);
            bytes = larger;
        }
        return bytes;
    }

    /** The text (and a second text, or null) encoded and written in one array. */
    private void writeText(String s, String then) {
        synchronized (this) {
            try {
                ensureOpen();
                if (encoder == null) {
                    int n = utf8(s, 0, then == null ? 0 : then.length() * 3 + 4);
                    if (then != null) {
                        n = utf8(then, n, 0);
                    }
                    write(bytes, 0, n);
                } else {
                    encoder.encode(s, this);
                    if (then != null) {
                        encoder.encode(then, this);
                    }
                }
                if (autoFlush && (s.indexOf('\n') >= 0 || (then != null && then.indexOf('\n') >= 0))) {
                    out.flush();
                }
            } catch (IOException e) {
                failed(e);
            }
        }
    }

    private void writeText(String s) {
        writeText(s, null);
    }

    /**
     * UTF-8 of the text into bytes from at, room left for extra more; the end. A surrogate
     * pair is one four-byte character, a lone surrogate '?'.
     */
    private int utf8(String s, int at, int extra) {
        int length = s.length();
        byte[] b = room(at + length * 3 + 4 + extra);
        int n = at;
        for (int i = 0; i < length; i++) {
            int c = s.charAt(i);
            if (pendingHigh != 0) {
                if (c >= 0xDC00 && c <= 0xDFFF) {
                    c = 0x10000 + ((pendingHigh - 0xD800) << 10) + (c - 0xDC00);
                } else {
                    b[n++] = '?';
                    i--;
                    pendingHigh = 0;
                    continue;
                }
                pendingHigh = 0;
            } else if (c >= 0xD800 && c <= 0xDBFF) {
                if (i + 1 == length) {
                    pendingHigh = (char) c;
                    break;
                }
                int low = s.charAt(i + 1);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    i++;
                } else {
                    c = '?';
                }
            } else if (c >= 0xDC00 && c <= 0xDFFF) {
                c = '?';
            }
            if (c < 0x80) {
                b[n++] = (byte) c;
            } else if (c < 0x800) {
                b[n++] = (byte) (0xC0 | (c >> 6));
                b[n++] = (byte) (0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                b[n++] = (byte) (0xE0 | (c >> 12));
                b[n++] = (byte) (0x80 | ((c >> 6) & 0x3F));
                b[n++] = (byte) (0x80 | (c & 0x3F));
            } else {
                b[n++] = (byte) (0xF0 | (c >> 18));
                b[n++] = (byte) (0x80 | ((c >> 12) & 0x3F));
                b[n++] = (byte) (0x80 | ((c >> 6) & 0x3F));
                b[n++] = (byte) (0x80 | (c & 0x3F));
            }
        }
        return n;
    }

    private void newLine() {
        writeText(lineSeparator);
    }

    /**
     * The text and a line separator in one write. A subclass gets its own print and then the
     * separator, so that an overridden print sees what println prints.
     */
    private void writeLine(String s) {
        synchronized (this) {
            if (getClass() == PrintStream.class) {
                writeText(s, lineSeparator);
            } else {
                print(s);
                newLine();
            }
        }
    }

    public void print(boolean b) {
        writeText(b ? "true" : "false");
    }

    public void print(char c) {
        writeText(String.valueOf(c));
    }

    public void print(int i) {
        writeText(String.valueOf(i));
    }

    public void print(long l) {
        writeText(String.valueOf(l));
    }

    public void print(float f) {
        writeText(String.valueOf(f));
    }

    public void print(double d) {
        writeText(String.valueOf(d));
    }

    public void print(char[] s) {
        writeText(new String(s));
    }

    public void print(String s) {
        writeText(s == null ? "null" : s);
    }

    public void print(Object obj) {
        writeText(String.valueOf(obj));
    }

    public void println() {
        newLine();
    }

    public void println(boolean x) {
        writeLine(String.valueOf(x));
    }

    public void println(char x) {
        writeLine(String.valueOf(x));
    }

    public void println(int x) {
        writeLine(String.valueOf(x));
    }

    public void println(long x) {
        writeLine(String.valueOf(x));
    }

    public void println(float x) {
        writeLine(String.valueOf(x));
    }

    public void println(double x) {
        writeLine(String.valueOf(x));
    }

    public void println(char[] x) {
        writeLine(new String(x));
    }

    public void println(String x) {
        writeLine(x == null ? "null" : x);
    }

    public void println(Object x) {
        writeLine(String.valueOf(x));
    }

    public PrintStream printf(String format, Object... args) {
        return format(format, args);
    }

    public PrintStream printf(java.util.Locale l, String format, Object... args) {
        return format(l, format, args);
    }

    /** The formatted text in the locale's conventions, printed. */
    public PrintStream format(java.util.Locale l, String format, Object... args) {
        synchronized (this) {
            writeText(new Formatter(l).format(format, args).toString());
        }
        return this;
    }

    /** The formatted text, printed; a format error is thrown, not remembered. */
    public PrintStream format(String format, Object... args) {
        synchronized (this) {
            writeText(new Formatter().format(format, args).toString());
        }
        return this;
    }

    public PrintStream append(CharSequence csq) {
        print(csq == null ? "null" : csq.toString());
        return this;
    }

    public PrintStream append(CharSequence csq, int start, int end) {
        CharSequence text = csq == null ? "null" : csq;
        print(text.subSequence(start, end).toString());
        return this;
    }

    public PrintStream append(char c) {
        print(c);
        return this;
    }
}
