/* A buffer of int values: an int array, or a view of a byte buffer's bytes. Subclasses supply
 * element access at checked indexes. */
package java.nio;

public abstract class IntBuffer extends Buffer implements Comparable<IntBuffer> {
    final int[] hb;           // the backing array; null for views of bytes
    final int offset;         // index in hb of element 0
    final boolean readOnly;

    IntBuffer(int mark, int position, int limit, int capacity, int[] hb, int offset, boolean readOnly) {
        super(mark, position, limit, capacity);
        this.hb = hb;
        this.offset = offset;
        this.readOnly = readOnly;
    }

    public static IntBuffer allocate(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException();
        }
        return new HeapIntBuffer(new int[capacity], -1, 0, capacity, capacity, 0, false);
    }

    public static IntBuffer wrap(int[] array, int offset, int length) {
        checkBounds(offset, length, array.length);
        return new HeapIntBuffer(array, -1, offset, offset + length, array.length, 0, false);
    }

    public static IntBuffer wrap(int[] array) {
        return wrap(array, 0, array.length);
    }

    abstract int getAt(int index);

    abstract void putAt(int index, int value);

    public abstract IntBuffer slice();

    public abstract IntBuffer duplicate();

    public abstract IntBuffer asReadOnlyBuffer();

    public abstract boolean isDirect();

    public abstract ByteOrder order();

    public int get() {
        return getAt(nextGetIndex(1));
    }

    public IntBuffer put(int value) {
        checkWritable();
        putAt(nextPutIndex(1), value);
        return this;
    }

    public int get(int index) {
        return getAt(checkIndex(index, 1));
    }

    public IntBuffer put(int index, int value) {
        checkWritable();
        putAt(checkIndex(index, 1), value);
        return this;
    }

    public IntBuffer get(int[] array, int arrayOffset, int length) {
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

    public IntBuffer get(int[] array) {
        return get(array, 0, array.length);
    }

    public IntBuffer put(int[] array, int arrayOffset, int length) {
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

    public final IntBuffer put(int[] array) {
        return put(array, 0, array.length);
    }

    public IntBuffer put(IntBuffer source) {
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

    public IntBuffer compact() {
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

    public final int[] array() {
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

    public String toString() {
        return getClass().getName() + "[pos=" + position + " lim=" + limit + " cap=" + capacity + "]";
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
        if (!(other instanceof IntBuffer)) {
            return false;
        }
        IntBuffer that = (IntBuffer) other;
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

    public int compareTo(IntBuffer that) {
        int count = Math.min(remaining(), that.remaining());
        for (int i = 0; i < count; i++) {
            int order = compare(getAt(position + i), that.getAt(that.position + i));
            if (order != 0) {
                return order;
            }
        }
        return remaining() - that.remaining();
    }

    private static int compare(int a, int b) {
        return a < b ? -1 : (a == b ? 0 : 1);
    }
}
