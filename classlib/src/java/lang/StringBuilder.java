/*
 * The unsynchronized string builder the compiler uses for string concatenation.
 */
package java.lang;

public final class StringBuilder extends AbstractStringBuilder implements java.io.Serializable, Appendable {
    private static final long serialVersionUID = 4383685877147921099L;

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

    public StringBuilder(CharSequence s) {
        super(s.length() + 16);
        appendCharSequence(s, 0, s.length());
    }

    public StringBuilder append(Object object) {
        appendString(String.valueOf(object));
        return this;
    }

    public StringBuilder append(String s) {
        appendString(s);
        return this;
    }

    public StringBuilder append(StringBuffer sb) {
        appendCharSequence(sb == null ? "null" : (CharSequence) sb, 0, sb == null ? 4 : sb.length());
        return this;
    }

    public StringBuilder append(CharSequence s) {
        appendCharSequence(s, 0, s == null ? 4 : s.length());
        return this;
    }

    public StringBuilder append(CharSequence s, int start, int end) {
        appendCharSequence(s, start, end);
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

    public StringBuilder append(char c) {
        appendChar(c);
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

    public StringBuilder appendCodePoint(int codePoint) {
        appendCodePointValue(codePoint);
        return this;
    }

    public StringBuilder delete(int start, int end) {
        deleteRange(start, end);
        return this;
    }

    public StringBuilder deleteCharAt(int index) {
        deleteAt(index);
        return this;
    }

    public StringBuilder replace(int start, int end, String str) {
        replaceRange(start, end, str);
        return this;
    }

    public StringBuilder insert(int index, char[] chars, int offset, int length) {
        insertChars(index, chars, offset, length);
        return this;
    }

    public StringBuilder insert(int offset, Object object) {
        insertString(offset, String.valueOf(object));
        return this;
    }

    public StringBuilder insert(int offset, String s) {
        insertString(offset, s);
        return this;
    }

    public StringBuilder insert(int offset, char[] chars) {
        insertChars(offset, chars, 0, chars.length);
        return this;
    }

    public StringBuilder insert(int offset, CharSequence s) {
        insertCharSequence(offset, s, 0, s == null ? 4 : s.length());
        return this;
    }

    public StringBuilder insert(int offset, CharSequence s, int start, int end) {
        insertCharSequence(offset, s, start, end);
        return this;
    }

    public StringBuilder insert(int offset, boolean b) {
        insertString(offset, b ? "true" : "false");
        return this;
    }

    public StringBuilder insert(int offset, char c) {
        insertChars(offset, new char[] {c}, 0, 1);
        return this;
    }

    public StringBuilder insert(int offset, int i) {
        insertString(offset, String.valueOf(i));
        return this;
    }

    public StringBuilder insert(int offset, long l) {
        insertString(offset, String.valueOf(l));
        return this;
    }

    public StringBuilder insert(int offset, float f) {
        insertString(offset, Float.toString(f));
        return this;
    }

    public StringBuilder insert(int offset, double d) {
        insertString(offset, Double.toString(d));
        return this;
    }

    public StringBuilder reverse() {
        reverseChars();
        return this;
    }

    public String toString() {
        return sharedString();
    }

    /** The documented serialized form: the count, then the char array, as data after no fields. */
    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeInt(count);
        out.writeObject(value);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        int length = in.readInt();
        char[] chars = (char[]) in.readObject();
        if (chars == null || length < 0 || length > chars.length) {
            throw new java.io.InvalidObjectException("count out of range");
        }
        value = (char[]) chars.clone();
        count = length;
        shared = false;
        cachedToString = null;
        inited = true;
    }
}
