/* Collects chars in a growing array. */
package java.io;

public class CharArrayWriter extends Writer {
    protected char[] buf;
    protected int count;

    public CharArrayWriter() {
        this(32);
    }

    public CharArrayWriter(int initialSize) {
        if (initialSize < 0) {
            throw new IllegalArgumentException("Negative initial size: " + initialSize);
        }
        buf = new char[initialSize];
    }

    private void ensureRoom(int more) {
        if (count + more > buf.length) {
            char[] larger = new char[Math.max(buf.length * 2, count + more)];
            System.arraycopy(buf, 0, larger, 0, count);
            buf = larger;
        }
    }

    public void write(int c) {
        synchronized (lock) {
            ensureRoom(1);
            buf[count++] = (char) c;
        }
    }

    public void write(char[] chars, int offset, int length) {
        Reader.checkRange(chars.length, offset, length);
        synchronized (lock) {
            ensureRoom(length);
            System.arraycopy(chars, offset, buf, count, length);
            count += length;
        }
    }

    public void write(String text, int offset, int length) {
        synchronized (lock) {
            ensureRoom(length);
            text.getChars(offset, offset + length, buf, count);
            count += length;
        }
    }

    public void writeTo(Writer out) throws IOException {
        synchronized (lock) {
            out.write(buf, 0, count);
        }
    }

    public CharArrayWriter append(CharSequence text) {
        String s = String.valueOf(text);
        write(s, 0, s.length());
        return this;
    }

    public CharArrayWriter append(CharSequence text, int start, int end) {
        CharSequence part = text == null ? "null" : text;
        String s = part.subSequence(start, end).toString();
        write(s, 0, s.length());
        return this;
    }

    public CharArrayWriter append(char c) {
        write(c);
        return this;
    }

    public void reset() {
        count = 0;
    }

    public char[] toCharArray() {
        synchronized (lock) {
            char[] copy = new char[count];
            System.arraycopy(buf, 0, copy, 0, count);
            return copy;
        }
    }

    public int size() {
        return count;
    }

    public String toString() {
        synchronized (lock) {
            return new String(buf, 0, count);
        }
    }

    public void flush() {
    }

    public void close() {
    }
}
