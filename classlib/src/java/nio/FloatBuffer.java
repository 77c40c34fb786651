/* A buffer of float values: a float array, or a view of a byte buffer's bytes. Subclasses supply
 * element access at checked indexes. */
package java.nio;

public abstract class FloatBuffer extends Buffer implements Comparable<FloatBuffer> {
    final float[] hb;           // the backing array; null for views of bytes
    final int offset;         // index in hb of element 0
    final boolean readOnly;

    FloatBuffer(int mark, int position, int limit, int capacity, float[] hb, int offset, boolean readOnly) {
        super(mark, position, limit, capacity);
        this.hb = hb;
        this.offset = offset;
        this.readOnly = readOnly;
    }

    public static FloatBuffer allocate(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException();
        }
        return new HeapFloatBuffer(new float[capacity], -1, 0, capacity, capacity, 0, false);
    }

    public static FloatBuffer wrap(float[] array, int offset, int length) {
        checkBounds(offset, length, array.length);
        return new HeapFloatBuffer(array, -1, offset, offset + length, array.length, 0, false);
    }

    public static FloatBuffer wrap(float[] array) {
        return wrap(array, 0, array.length);
    }

    abstract float getAt(int index);

    abstract void putAt(int index, float value);

    public abstract FloatBuffer slice();

    public abstract FloatBuffer duplicate();

    public abstract FloatBuffer asReadOnlyBuffer();

    public abstract boolean isDirect();

    public abstract ByteOrder order();

    public float get() {
        return getAt(nextGetIndex(1));
    }

    public FloatBuffer put(float value) {
        checkWritable();
        putAt(nextPutIndex(1), value);
        return this;
    }

    public float get(int index) {
        return getAt(checkIndex(index, 1));
    }

    public FloatBuffer put(int index, float value) {
        checkWritable();
        putAt(checkIndex(index, 1), value);
        return this;
    }

    public FloatBuffer get(float[] array, int arrayOffset, int length) {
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

    public FloatBuffer get(float[] array) {
        return get(array, 0, array.length);
    }

    public FloatBuffer put(float[] array, int arrayOffset, int length) {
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

    public final FloatBuffer put(float[] array) {
        return put(array, 0, array.length);
    }

    public FloatBuffer put(FloatBuffer source) {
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

    public FloatBuffer compact() {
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

    public final float[] array() {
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
        if (!(other instanceof FloatBuffer)) {
            return false;
        }
        FloatBuffer that = (FloatBuffer) other;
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

    public int compareTo(FloatBuffer that) {
        int count = Math.min(remaining(), that.remaining());
        for (int i = 0; i < count; i++) {
            int order = compare(getAt(position + i), that.getAt(that.position + i));
            if (order != 0) {
                return order;
            }
        }
        return remaining() - that.remaining();
    }

    private static int compare(float a, float b) {
        return a < b ? -1 : a > b ? 1 : a == b ? 0 : Float.isNaN(a) ? (Float.isNaN(b) ? 0 : 1) : -1;
    }
}
