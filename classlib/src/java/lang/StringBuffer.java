/*
 * The synchronized string builder. The VM binds built-in versions over the three
 * constructors, toString and append(String)/append(char); the Java bodies are the same rules.
 */
package java.lang;

public final class StringBuffer extends AbstractStringBuilder implements java.io.Serializable {
    public StringBuffer() {
        super(16);
    }

    public StringBuffer(int capacity) {
        super(capacity);
    }

    public StringBuffer(String s) {
        super(s.length() + 16);
        appendString(s);
    }

    public synchronized StringBuffer append(String s) {
        appendString(s);
        return this;
    }

    public synchronized StringBuffer append(char c) {
        appendChar(c);
        return this;
    }

    public synchronized StringBuffer append(Object object) {
        appendString(String.valueOf(object));
        return this;
    }

    public synchronized StringBuffer append(char[] chars) {
        appendChars(chars, 0, chars.length);
        return this;
    }

    public synchronized StringBuffer append(char[] chars, int offset, int length) {
        appendChars(chars, offset, length);
        return this;
    }

    public synchronized StringBuffer append(boolean b) {
        appendString(b ? "true" : "false");
        return this;
    }

    public synchronized StringBuffer append(int i) {
        appendLong(i);
        return this;
    }

    public synchronized StringBuffer append(long l) {
        appendLong(l);
        return this;
    }

    public synchronized StringBuffer append(float f) {
        appendString(Float.toString(f));
        return this;
    }

    public synchronized StringBuffer append(double d) {
        appendString(Double.toString(d));
        return this;
    }

    public synchronized StringBuffer insert(int offset, String s) {
        insertString(offset, s);
        return this;
    }

    public synchronized StringBuffer insert(int offset, char c) {
        insertString(offset, String.valueOf(c));
        return this;
    }

    public synchronized StringBuffer delete(int start, int end) {
        deleteRange(start, end);
        return this;
    }

    public synchronized StringBuffer deleteCharAt(int index) {
        if (index < 0 || index >= count) {
            throw new StringIndexOutOfBoundsException(index);
        }
        deleteRange(index, index + 1);
        return this;
    }

    public synchronized String toString() {
        return sharedString();
    }
}
