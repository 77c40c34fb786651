/*
 * Prints text to a byte stream, encoded as UTF-8. Failures of the stream are remembered for
 * checkError instead of thrown, as printing never throws IOException.
 */
package java.io;

public class PrintStream extends OutputStream implements Appendable {
    private final OutputStream out;
    private boolean error;

    public PrintStream(OutputStream out) {
        if (out == null) {
            throw new NullPointerException("Null output stream");
        }
        this.out = out;
    }

    public synchronized void write(int b) {
        try {
            out.write(b);
        } catch (IOException e) {
            error = true;
        }
    }

    public synchronized void write(byte[] buffer, int offset, int length) {
        try {
            out.write(buffer, offset, length);
        } catch (IOException e) {
            error = true;
        }
    }

    public synchronized void flush() {
        try {
            out.flush();
        } catch (IOException e) {
            error = true;
        }
    }

    public synchronized void close() {
        try {
            out.close();
        } catch (IOException e) {
            error = true;
        }
    }

    public boolean checkError() {
        flush();
        return error;
    }

    public void print(String s) {
        if (s == null) {
            s = "null";
        }
        byte[] bytes = encode(s);
        write(bytes, 0, bytes.length);
    }

    public void print(Object object) {
        print(String.valueOf(object));
    }

    public void print(char c) {
        print(String.valueOf(c));
    }

    public void print(int i) {
        print(String.valueOf(i));
    }

    public void print(long l) {
        print(String.valueOf(l));
    }

    public void print(boolean b) {
        print(String.valueOf(b));
    }

    public void print(float f) {
        print(String.valueOf(f));
    }

    public void print(double d) {
        print(String.valueOf(d));
    }

    public void print(char[] chars) {
        print(new String(chars));
    }

    public void println() {
        print("\n");
    }

    public synchronized void println(String s) {
        print(s);
        println();
    }

    public synchronized void println(Object object) {
        print(String.valueOf(object));
        println();
    }

    public synchronized void println(char c) {
        print(c);
        println();
    }

    public synchronized void println(int i) {
        print(i);
        println();
    }

    public synchronized void println(long l) {
        print(l);
        println();
    }

    public synchronized void println(boolean b) {
        print(b);
        println();
    }

    public synchronized void println(float f) {
        print(f);
        println();
    }

    public synchronized void println(double d) {
        print(d);
        println();
    }

    public synchronized void println(char[] chars) {
        print(chars);
        println();
    }

    /** UTF-8; a surrogate pair becomes one four-byte character, a lone surrogate '?'. */
    private static byte[] encode(String s) {
        int length = s.length();
        byte[] bytes = new byte[length * 3];
        int n = 0;
        for (int i = 0; i < length; i++) {
            int c = s.charAt(i);
            if (c >= 0xD800 && c <= 0xDFFF) {
                int low = i + 1 < length ? s.charAt(i + 1) : 0;
                if (c <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    i++;
                } else {
                    c = '?';
                }
            }
            if (c < 0x80) {
                bytes[n++] = (byte) c;
            } else if (c < 0x800) {
                bytes[n++] = (byte) (0xC0 | (c >> 6));
                bytes[n++] = (byte) (0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                bytes[n++] = (byte) (0xE0 | (c >> 12));
                bytes[n++] = (byte) (0x80 | ((c >> 6) & 0x3F));
                bytes[n++] = (byte) (0x80 | (c & 0x3F));
            } else {
                bytes[n++] = (byte) (0xF0 | (c >> 18));
                bytes[n++] = (byte) (0x80 | ((c >> 12) & 0x3F));
                bytes[n++] = (byte) (0x80 | ((c >> 6) & 0x3F));
                bytes[n++] = (byte) (0x80 | (c & 0x3F));
            }
        }
        byte[] result = new byte[n];
        System.arraycopy(bytes, 0, result, 0, n);
        return result;
    }

    public PrintStream printf(String format, Object... args) {
        return format(format, args);
    }

    public PrintStream printf(java.util.Locale l, String format, Object... args) {
        return format(l, format, args);
    }

    public PrintStream format(String format, Object... args) {
        print(String.format(format, args));
        return this;
    }

    public PrintStream format(java.util.Locale l, String format, Object... args) {
        print(String.format(l, format, args));
        return this;
    }

    /** Prints the text of csq, "null" for null. */
    public PrintStream append(CharSequence csq) {
        print(String.valueOf(csq));
        return this;
    }

    /** Prints csq.subSequence(start, end); null stands for "null". */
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
