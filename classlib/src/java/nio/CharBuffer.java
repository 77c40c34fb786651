/* A buffer of char values: a char array, or a view of a byte buffer's bytes. Subclasses supply
 * element access at checked indexes. */
package java.nio;

public abstract class CharBuffer extends Buffer implements Comparable<CharBuffer>, CharSequence, Appendable, Readable {
    final char[] hb;           // the backing array; null for views of bytes
    final int offset;         // index in hb of element 0
    final boolean readOnly;

    CharBuffer(int mark, int position, int limit, int capacity, char[] hb, int offset, boolean readOnly) {
        super(mark, position, limit, capacity);
        this.hb = hb;
        this.offset = offset;
        this.readOnly = readOnly;
    }

    public static CharBuffer allocate(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException();
        }
        return new HeapCharBuffer(new char[capacity], -1, 0, capacity, capacity, 0, false);
    }

    public static CharBuffer wrap(char[] array, int offset, int length) {
        checkBounds(offset, length, array.length);
        return new HeapCharBuffer(array, -1, offset, offset + length, array.length, 0, false);
    }

    public static CharBuffer wrap(char[] array) {
        return wrap(array, 0, array.length);
    }

    abstract char getAt(int index);

    abstract void putAt(int index, char value);

    public abstract CharBuffer slice();

    public abstract CharBuffer duplicate();

    public abstract CharBuffer asReadOnlyBuffer();

    public abstract boolean isDirect();

    public abstract ByteOrder order();

    public char get() {
        return getAt(nextGetIndex(1));
    }

    public CharBuffer put(char value) {
        checkWritable();
        putAt(nextPutIndex(1), value);
        return this;
    }

    public char get(int index) {
        return getAt(checkIndex(index, 1));
    }

    public CharBuffer put(int index, char value) {
        checkWritable();
        putAt(checkIndex(index, 1), value);
        return this;
    }

    public CharBuffer get(char[] array, int arrayOffset, int length) {
        checkBounds(arrayOffset, length, array.length);
        if (length > remaining()) {
            throw new BufferUnderflowException();
        }
        for (int i = 0; i < length; i++) {
            array[arrayOffset + i] = getAt(position + i);
        }
        position += length;
        return this;
    }

    public CharBuffer get(char[] array) {
        return get(array, 0, array.length);
    }

    public CharBuffer put(char[] array, int arrayOffset, int length) {
        checkBounds(arrayOffset, length, array.length);
        checkWritable();
        if (length > remaining()) {
            throw new BufferOverflowException();
        }
        for (int i = 0; i < length; i++) {
            putAt(position + i, array[arrayOffset + i]);
        }
        position += length;
        return this;
    }

    public final CharBuffer put(char[] array) {
        return put(array, 0, array.length);
    }

    public CharBuffer put(CharBuffer source) {
        if (source == this) {
            throw new IllegalArgumentException();
        }
        checkWritable();
        int count = source.remaining();
        if (count > remaining()) {
            throw new BufferOverflowException();
        }
        for (int i = 0; i < count; i++) {
            putAt(position + i, source.getAt(source.position + i));
        }
        source.position += count;
        position += count;
        return this;
    }

    public CharBuffer compact() {
        checkWritable();
        int count = remaining();
        for (int i = 0; i < count; i++) {
            putAt(i, getAt(position + i));
        }
        position = count;
        limit = capacity;
        mark = -1;
        return this;
    }

    public final boolean hasArray() {
        return hb != null && !readOnly;
    }

    public final char[] array() {
        if (hb == null) {
            throw new UnsupportedOperationException();
        }
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return hb;
    }

    public final int arrayOffset() {
        if (hb == null) {
            throw new UnsupportedOperationException();
        }
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return offset;
    }

    public boolean isReadOnly() {
        return readOnly;
    }

    final void checkWritable() {
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
    }

    /* The remaining characters. */
    public String toString() {
        return new String(chars(position, limit));
    }

    public int hashCode() {
        int hash = 1;
        for (int i = limit - 1; i >= position; i--) {
            hash = 31 * hash + (int) getAt(i);
        }
        return hash;
    }

    public boolean equals(Object other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof CharBuffer)) {
            return false;
        }
        CharBuffer that = (CharBuffer) other;
        int count = remaining();
        if (count != that.remaining()) {
            return false;
        }
        for (int i = 0; i < count; i++) {
            if (compare(getAt(position + i), that.getAt(that.position + i)) != 0) {
                return false;
            }
        }
        return true;
    }

    public int compareTo(CharBuffer that) {
        int count = Math.min(remaining(), that.remaining());
        for (int i = 0; i < count; i++) {
            int order = compare(getAt(position + i), that.getAt(that.position + i));
            if (order != 0) {
                return order;
            }
        }
        return remaining() - that.remaining();
    }

    private static int compare(char a, char b) {
        return a - b;
    }

    // ---- Characters as a sequence; indexes count from the position.

    /* A read-only buffer holding the characters of the sequence, from start as its position to
     * end as its limit. */
    public static CharBuffer wrap(CharSequence text, int start, int end) {
        int length = text.length();
        if (start < 0 || start > length || end < start || end > length) {
            throw new IndexOutOfBoundsException();
        }
        char[] copy = text.toString().toCharArray();
        return new HeapCharBuffer(copy, -1, start, end, length, 0, true);
    }

    public static CharBuffer wrap(CharSequence text) {
        return wrap(text, 0, text.length());
    }

    private char[] chars(int from, int to) {
        char[] result = new char[to - from];
        for (int i = from; i < to; i++) {
            result[i - from] = getAt(i);
        }
        return result;
    }

    public final int length() {
        return remaining();
    }

    public final char charAt(int index) {
        if (index < 0 || index >= remaining()) {
            throw new IndexOutOfBoundsException();
        }
        return getAt(position + index);
    }

    public CharSequence subSequence(int start, int end) {
        int length = remaining();
        if (start < 0 || start > length || end < start || end > length) {
            throw new IndexOutOfBoundsException();
        }
        CharBuffer result = duplicate();
        result.limit(position + end);
        result.position(position + start);
        return result;
    }

    public CharBuffer put(String text, int start, int end) {
        if (start < 0 || start > text.length() || end < start || end > text.length()) {
            throw new IndexOutOfBoundsException();
        }
        checkWritable();
        if (end - start > remaining()) {
            throw new BufferOverflowException();
        }
        for (int i = start; i < end; i++) {
            putAt(position++, text.charAt(i));
        }
        return this;
    }

    public final CharBuffer put(String text) {
        return put(text, 0, text.length());
    }

    public CharBuffer append(CharSequence text) {
        return put(String.valueOf(text));
    }

    public CharBuffer append(CharSequence text, int start, int end) {
        return put(String.valueOf(text).substring(start, end));
    }

    public CharBuffer append(char c) {
        return put(c);
    }

    /* Moves as many characters as the target has room for; -1 when none remain here. */
    public int read(CharBuffer target) throws java.io.IOException {
        if (target == this) {
            throw new IllegalArgumentException();
        }
        int count = Math.min(remaining(), target.remaining());
        if (remaining() == 0) {
            return -1;
        }
        for (int i = 0; i < count; i++) {
            target.put(getAt(position + i));
        }
        position += count;
        return count;
    }
}
