/* Collects chars in a StringBuffer; closing changes nothing. */
package java.io;

public class StringWriter extends Writer {
    private final StringBuffer buffer;

    public StringWriter() {
        buffer = new StringBuffer();
        lock = buffer;
    }

    public StringWriter(int initialSize) {
        if (initialSize < 0) {
            throw new IllegalArgumentException("Negative buffer size");
        }
        buffer = new StringBuffer(initialSize);
        lock = buffer;
    }

    public void write(int c) {
        buffer.append((char) c);
    }

    public void write(char[] chars, int offset, int length) {
        Reader.checkRange(chars.length, offset, length);
        buffer.append(chars, offset, length);
    }

    public void write(String text) {
        buffer.append(text);
    }

    public void write(String text, int offset, int length) {
        buffer.append(text.substring(offset, offset + length));
    }

    public StringWriter append(CharSequence text) {
        write(String.valueOf(text));
        return this;
    }

    public StringWriter append(CharSequence text, int start, int end) {
        CharSequence part = text == null ? "null" : text;
        write(part.subSequence(start, end).toString());
        return this;
    }

    public StringWriter append(char c) {
        write(c);
        return this;
    }

    public String toString() {
        return buffer.toString();
    }

    public StringBuffer getBuffer() {
        return buffer;
    }

    public void flush() {
    }

    public void close() throws IOException {
    }
}
