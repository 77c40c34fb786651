/*
 * The unsynchronized string builder the compiler uses for string concatenation.
 */
package java.lang;

public final class StringBuilder extends AbstractStringBuilder implements java.io.Serializable {
    public StringBuilder() {
        super(16);
    }

    public StringBuilder(int capacity) {
        super(capacity);
    }

    public StringBuilder(String s) {
        super(s.length() + 16);
        appendString(s);
    }

    public StringBuilder append(String s) {
        appendString(s);
        return this;
    }

    public StringBuilder append(char c) {
        appendChar(c);
        return this;
    }

    public StringBuilder append(Object object) {
        appendString(String.valueOf(object));
        return this;
    }

    public StringBuilder append(char[] chars) {
        appendChars(chars, 0, chars.length);
        return this;
    }

    public StringBuilder append(char[] chars, int offset, int length) {
        appendChars(chars, offset, length);
        return this;
    }

    public StringBuilder append(boolean b) {
        appendString(b ? "true" : "false");
        return this;
    }

    public StringBuilder append(int i) {
        appendLong(i);
        return this;
    }

    public StringBuilder append(long l) {
        appendLong(l);
        return this;
    }

    public StringBuilder append(float f) {
        appendString(Float.toString(f));
        return this;
    }

    public StringBuilder append(double d) {
        appendString(Double.toString(d));
        return this;
    }

    public StringBuilder insert(int offset, String s) {
        insertString(offset, s);
        return this;
    }

    public StringBuilder insert(int offset, char c) {
        insertString(offset, String.valueOf(c));
        return this;
    }

    public StringBuilder delete(int start, int end) {
        deleteRange(start, end);
        return this;
    }

    public StringBuilder deleteCharAt(int index) {
        if (index < 0 || index >= count) {
            throw new StringIndexOutOfBoundsException(index);
        }
        deleteRange(index, index + 1);
        return this;
    }

    public String toString() {
        return sharedString();
    }
}
