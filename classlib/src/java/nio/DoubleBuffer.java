/* A buffer of double values: a double array, or a view of a byte buffer's bytes. Subclasses supply
 * element access at checked indexes. */
package java.nio;

public abstract class DoubleBuffer extends Buffer implements Comparable<DoubleBuffer> {
    final double[] hb;           // the backing array; null for views of bytes
    final int offset;         // index in hb of element 0
    final boolean readOnly;

    DoubleBuffer(int mark, int position, int limit, int capacity, double[] hb, int offset, boolean readOnly) {
        super(mark, position, limit, capacity);
        this.hb = hb;
        this.offset = offset;
        this.readOnly = readOnly;
    }

    public static DoubleBuffer allocate(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException();
        }
        return new HeapDoubleBuffer(new double[capacity], -1, 0, capacity, capacity, 0, false);
    }

    public static DoubleBuffer wrap(double[] array, int offset, int length) {
        checkBounds(offset, length, array.length);
        return new HeapDoubleBuffer(array, -1, offset, offset + length, array.length, 0, false);
    }

    public static DoubleBuffer wrap(double[] array) {
        return wrap(array, 0, array.length);
    }

    abstract double getAt(int index);

    abstract void putAt(int index, double value);

    public abstract DoubleBuffer slice();

    public abstract DoubleBuffer duplicate();

    public abstract DoubleBuffer asReadOnlyBuffer();

    public abstract boolean isDirect();

    public abstract ByteOrder order();

    public double get() {
        return getAt(nextGetIndex(1));
    }

    public DoubleBuffer put(double value) {
        checkWritable();
        putAt(nextPutIndex(1), value);
        return this;
    }

    public double get(int index) {
        return getAt(checkIndex(index, 1));
    }

    public DoubleBuffer put(int index, double value) {
        checkWritable();
        putAt(checkIndex(index, 1), value);
        return this;
    }

    public DoubleBuffer get(double[] array, int arrayOffset, int length) {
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

    public DoubleBuffer get(double[] array) {
        return get(array, 0, array.length);
    }

    public DoubleBuffer put(double[] array, int arrayOffset, int length) {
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

    public final DoubleBuffer put(double[] array) {
        return put(array, 0, array.length);
    }

    public DoubleBuffer put(DoubleBuffer source) {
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

    public DoubleBuffer compact() {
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

    public final double[] array() {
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
        if (!(other instanceof DoubleBuffer)) {
            return false;
        }
        DoubleBuffer that = (DoubleBuffer) other;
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

    public int compareTo(DoubleBuffer that) {
        int count = Math.min(remaining(), that.remaining());
        for (int i = 0; i < count; i++) {
            int order = compare(getAt(position + i), that.getAt(that.position + i));
            if (order != 0) {
                return order;
            }
        }
        return remaining() - that.remaining();
    }

    private static int compare(double a, double b) {
        return a < b ? -1 : a > b ? 1 : a == b ? 0 : Double.isNaN(a) ? (Double.isNaN(b) ? 0 : 1) : -1;
    }
}
