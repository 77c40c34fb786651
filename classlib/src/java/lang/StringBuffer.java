/*
 * The synchronized string builder. The VM binds built-in versions over the three
 * constructors, toString and append(String)/append(char); the Java bodies are the same rules.
 */
package java.lang;

public final class StringBuffer extends AbstractStringBuilder implements java.io.Serializable, Appendable {
    private static final long serialVersionUID = 3388685877147921107L;

    /** The documented serialized form: the chars, their count and the shared flag. */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("value", char[].class), new java.io.ObjectStreamField("count", Integer.TYPE),
        new java.io.ObjectStreamField("shared", Boolean.TYPE)};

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

    public StringBuffer(CharSequence s) {
        super(s.length() + 16);
        appendCharSequence(s, 0, s.length());
    }

    public synchronized StringBuffer append(Object object) {
        appendString(String.valueOf(object));
        return this;
    }

    public synchronized StringBuffer append(String s) {
        appendString(s);
        return this;
    }

    public synchronized StringBuffer append(StringBuffer sb) {
        appendCharSequence(sb == null ? "null" : (CharSequence) sb, 0, sb == null ? 4 : sb.length());
        return this;
    }

    public synchronized StringBuffer append(CharSequence s) {
        appendCharSequence(s, 0, s == null ? 4 : s.length());
        return this;
    }

    public synchronized StringBuffer append(CharSequence s, int start, int end) {
        appendCharSequence(s, start, end);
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

    public synchronized StringBuffer append(char c) {
        appendChar(c);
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

    public synchronized StringBuffer appendCodePoint(int codePoint) {
        appendCodePointValue(codePoint);
        return this;
    }

    public synchronized StringBuffer delete(int start, int end) {
        deleteRange(start, end);
        return this;
    }

    public synchronized StringBuffer deleteCharAt(int index) {
        deleteAt(index);
        return this;
    }

    public synchronized StringBuffer replace(int start, int end, String str) {
        replaceRange(start, end, str);
        return this;
    }

    public synchronized StringBuffer insert(int index, char[] chars, int offset, int length) {
        insertChars(index, chars, offset, length);
        return this;
    }

    public synchronized StringBuffer insert(int offset, Object object) {
        insertString(offset, String.valueOf(object));
        return this;
    }

    public synchronized StringBuffer insert(int offset, String s) {
        insertString(offset, s);
        return this;
    }

    public synchronized StringBuffer insert(int offset, char[] chars) {
        insertChars(offset, chars, 0, chars.length);
        return this;
    }

    public synchronized StringBuffer insert(int offset, CharSequence s) {
        insertCharSequence(offset, s, 0, s == null ? 4 : s.length());
        return this;
    }

    public synchronized StringBuffer insert(int offset, CharSequence s, int start, int end) {
        insertCharSequence(offset, s, start, end);
        return this;
    }

    public synchronized StringBuffer insert(int offset, boolean b) {
        insertString(offset, b ? "true" : "false");
        return this;
    }

    public synchronized StringBuffer insert(int offset, char c) {
        insertChars(offset, new char[] {c}, 0, 1);
        return this;
    }

    public synchronized StringBuffer insert(int offset, int i) {
        insertString(offset, String.valueOf(i));
        return this;
    }

    public synchronized StringBuffer insert(int offset, long l) {
        insertString(offset, String.valueOf(l));
        return this;
    }

    public synchronized StringBuffer insert(int offset, float f) {
        insertString(offset, Float.toString(f));
        return this;
    }

    public synchronized StringBuffer insert(int offset, double d) {
        insertString(offset, Double.toString(d));
        return this;
    }

    public synchronized StringBuffer reverse() {
        reverseChars();
        return this;
    }

    public synchronized String toString() {
        return sharedString();
    }

    public synchronized char charAt(int index) {
        return super.charAt(index);
    }

    public synchronized void setCharAt(int index, char c) {
        super.setCharAt(index, c);
    }

    public synchronized void setLength(int length) {
        super.setLength(length);
    }

    public synchronized int length() {
        return count;
    }

    public synchronized String substring(int start, int end) {
        return super.substring(start, end);
    }

    public synchronized int indexOf(String str, int fromIndex) {
        return super.indexOf(str, fromIndex);
    }

    public synchronized int lastIndexOf(String str, int fromIndex) {
        return super.lastIndexOf(str, fromIndex);
    }

    public synchronized int capacity() {
        return super.capacity();
    }

    public synchronized void ensureCapacity(int minimum) {
        super.ensureCapacity(minimum);
    }

    public synchronized void trimToSize() {
        super.trimToSize();
    }

    public synchronized void getChars(int srcBegin, int srcEnd, char[] dst, int dstBegin) {
        super.getChars(srcBegin, srcEnd, dst, dstBegin);
    }

    public synchronized String substring(int start) {
        return super.substring(start);
    }

    public synchronized CharSequence subSequence(int start, int end) {
        return super.subSequence(start, end);
    }

    public synchronized int codePointAt(int index) {
        return super.codePointAt(index);
    }

    public synchronized int codePointBefore(int index) {
        return super.codePointBefore(index);
    }

    public synchronized int codePointCount(int beginIndex, int endIndex) {
        return super.codePointCount(beginIndex, endIndex);
    }

    public synchronized int offsetByCodePoints(int index, int codePointOffset) {
        return super.offsetByCodePoints(index, codePointOffset);
    }

    public synchronized int indexOf(String str) {
        return super.indexOf(str);
    }

    public synchronized int lastIndexOf(String str) {
        return super.lastIndexOf(str);
    }

    private synchronized void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField fields = out.putFields();
        fields.put("value", value);
        fields.put("count", count);
        fields.put("shared", false);
        out.writeFields();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField fields = in.readFields();
        char[] chars = (char[]) fields.get("value", null);
        int length = fields.get("count", 0);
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
