/*
 * Prints text to a writer. It never throws IOException: a failure sets the flag checkError
 * reports. With automatic flushing, println, printf and format flush.
 */
package java.io;

public class PrintWriter extends Writer {
    protected Writer out;
    private final boolean autoFlush;
    private boolean error;
    private final String lineSeparator = System.getProperty("line.separator", "\n");

    public PrintWriter(Writer out) {
        this(out, false);
    }

    public PrintWriter(Writer out, boolean autoFlush) {
        super(out);
        this.out = out;
        this.autoFlush = autoFlush;
    }

    public PrintWriter(OutputStream out) {
        this(out, false);
    }

    public PrintWriter(OutputStream out, boolean autoFlush) {
        this(new BufferedWriter(new OutputStreamWriter(out)), autoFlush);
    }

    public PrintWriter(String fileName) throws FileNotFoundException {
        this(new BufferedWriter(new OutputStreamWriter(new FileOutputStream(fileName))), false);
    }

    public PrintWriter(String fileName, String csn) throws FileNotFoundException, UnsupportedEncodingException {
        this(new BufferedWriter(new OutputStreamWriter(new FileOutputStream(fileName), csn)), false);
    }

    public PrintWriter(File file) throws FileNotFoundException {
        this(new BufferedWriter(new OutputStreamWriter(new FileOutputStream(file))), false);
    }

    public PrintWriter(File file, String csn) throws FileNotFoundException, UnsupportedEncodingException {
        this(new BufferedWriter(new OutputStreamWriter(new FileOutputStream(file), csn)), false);
    }

    private boolean ensureOpen() {
        if (out == null) {
            error = true;
            return false;
        }
        return true;
    }

    public void flush() {
        synchronized (lock) {
            if (!ensureOpen()) {
                return;
            }
            try {
                out.flush();
            } catch (IOException e) {
                error = true;
            }
        }
    }

    public void close() {
        synchronized (lock) {
            if (out == null) {
                return;
            }
            try {
                out.close();
            } catch (IOException e) {
                error = true;
            }
            out = null;
        }
    }

    public boolean checkError() {
        if (out != null) {
            flush();
        }
        return error;
    }

    protected void setError() {
        error = true;
    }

    protected void clearError() {
        error = false;
    }

    public void write(int c) {
        synchronized (lock) {
            if (!ensureOpen()) {
                return;
            }
            try {
                out.write(c);
            } catch (InterruptedIOException e) {
                Thread.currentThread().interrupt();
            } catch (IOException e) {
                error = true;
            }
        }
    }

    public void write(char[] buffer, int offset, int length) {
        synchronized (lock) {
            if (!ensureOpen()) {
                return;
            }
            try {
                out.write(buffer, offset, length);
            } catch (InterruptedIOException e) {
                Thread.currentThread().interrupt();
            } catch (IOException e) {
                error = true;
            }
        }
    }

    public void write(char[] buffer) {
        write(buffer, 0, buffer.length);
    }

    public void write(String text, int offset, int length) {
        synchronized (lock) {
            if (!ensureOpen()) {
                return;
            }
            try {
                out.write(text, offset, length);
            } catch (InterruptedIOException e) {
                Thread.currentThread().interrupt();
            } catch (IOException e) {
                error = true;
            }
        }
    }

    public void write(String text) {
        write(text, 0, text.length());
    }

    public void print(boolean b) {
        write(b ? "true" : "false");
    }

    public void print(char c) {
        write(c);
    }

    public void print(int i) {
        write(String.valueOf(i));
    }

    public void print(long l) {
        write(String.valueOf(l));
    }

    public void print(float f) {
        write(String.valueOf(f));
    }

    public void print(double d) {
        write(String.valueOf(d));
    }

    public void print(char[] chars) {
        write(chars);
    }

    public void print(String s) {
        write(s == null ? "null" : s);
    }

    public void print(Object object) {
        write(String.valueOf(object));
    }

    public void println() {
        synchronized (lock) {
            write(lineSeparator);
            if (autoFlush) {
                flush();
            }
        }
    }

    public void println(boolean b) {
        synchronized (lock) {
            print(b);
            println();
        }
    }

    public void println(char c) {
        synchronized (lock) {
            print(c);
            println();
        }
    }

    public void println(int i) {
        synchronized (lock) {
            print(i);
            println();
        }
    }

    public void println(long l) {
        synchronized (lock) {
            print(l);
            println();
        }
    }

    public void println(float f) {
        synchronized (lock) {
            print(f);
            println();
        }
    }

    public void println(double d) {
        synchronized (lock) {
            print(d);
            println();
        }
    }

    public void println(char[] chars) {
        synchronized (lock) {
            print(chars);
            println();
        }
    }

    public void println(String s) {
        synchronized (lock) {
            print(s);
            println();
        }
    }

    public void println(Object object) {
        String s = String.valueOf(object);
        synchronized (lock) {
            print(s);
            println();
        }
    }

    public PrintWriter append(CharSequence text) {
        write(String.valueOf(text));
        return this;
    }

    public PrintWriter append(CharSequence text, int start, int end) {
        CharSequence part = text == null ? "null" : text;
        write(part.subSequence(start, end).toString());
        return this;
    }

    public PrintWriter append(char c) {
        write(c);
        return this;
    }

    public PrintWriter printf(String format, Object... args) {
        return format(format, args);
    }

    public PrintWriter printf(java.util.Locale l, String format, Object... args) {
        return format(l, format, args);
    }

    /** Writes the formatted text; a format error is thrown, not flagged. */
    public PrintWriter format(String format, Object... args) {
        synchronized (lock) {
            if (!ensureOpen()) {
                return this;
            }
            write(String.format(format, args));
            if (autoFlush) {
                flush();
            }
        }
        return this;
    }

    /** Writes the text formatted in the locale's conventions (none for null). */
    public PrintWriter format(java.util.Locale l, String format, Object... args) {
        synchronized (lock) {
            if (!ensureOpen()) {
                return this;
            }
            write(String.format(l, format, args));
            if (autoFlush) {
                flush();
            }
        }
        return this;
    }
}
