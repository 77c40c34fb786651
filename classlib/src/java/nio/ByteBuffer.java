/* A byte buffer: relative and absolute byte access, bulk copies, typed values in either byte
 * order, and typed views. Subclasses supply element access at checked indexes (getAt, putAt)
 * and may replace the bulk forms with faster copies. A heap buffer keeps its bytes in hb from
 * offset; a direct one has no array. New buffers, views of bytes included, are big-endian. */
package java.nio;

public abstract class ByteBuffer extends Buffer implements Comparable<ByteBuffer> {
    final byte[] hb;          // the backing array; null for direct buffers
    final int offset;         // index in hb of element 0
    final boolean readOnly;
    boolean bigEndian = true;

    ByteBuffer(int mark, int position, int limit, int capacity, byte[] hb, int offset, boolean readOnly) {
        super(mark, position, limit, capacity);
        this.hb = hb;
        this.offset = offset;
        this.readOnly = readOnly;
    }

    public static ByteBuffer allocate(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException();
        }
        return new HeapByteBuffer(new byte[capacity], -1, 0, capacity, capacity, 0, false);
    }

    public static ByteBuffer allocateDirect(int capacity) {
        return DirectByteBuffer.allocateMemory(capacity);
    }

    public static ByteBuffer wrap(byte[] array, int offset, int length) {
        checkBounds(offset, length, array.length);
        return new HeapByteBuffer(array, -1, offset, offset + length, array.length, 0, false);
    }

    public static ByteBuffer wrap(byte[] array) {
        return wrap(array, 0, array.length);
    }

    // ---- What subclasses supply; indexes are checked before these are called.

    abstract byte getAt(int index);

    abstract void putAt(int index, byte value);

    void getAt(int index, byte[] array, int arrayOffset, int count) {
        for (int i = 0; i < count; i++) {
            array[arrayOffset + i] = getAt(index + i);
        }
    }

    void putAt(int index, byte[] array, int arrayOffset, int count) {
        for (int i = 0; i < count; i++) {
            putAt(index + i, array[arrayOffset + i]);
        }
    }

    // Moves count bytes from index from to index to; the ranges may overlap.
    void moveAt(int to, int from, int count) {
        for (int i = 0; i < count; i++) {
            putAt(to + i, getAt(from + i));
        }
    }

    public abstract ByteBuffer slice();

    public abstract ByteBuffer duplicate();

    public abstract ByteBuffer asReadOnlyBuffer();

    public abstract boolean isDirect();

    // ---- Single bytes

    public byte get() {
        return getAt(nextGetIndex(1));
    }

    public ByteBuffer put(byte value) {
        checkWritable();
        putAt(nextPutIndex(1), value);
        return this;
    }

    public byte get(int index) {
        return getAt(checkIndex(index, 1));
    }

    public ByteBuffer put(int index, byte value) {
        checkWritable();
        putAt(checkIndex(index, 1), value);
        return this;
    }

    // ---- Bulk copies

    public ByteBuffer get(byte[] array, int arrayOffset, int length) {
        checkBounds(arrayOffset, length, array.length);
        if (length > remaining()) {
            throw new BufferUnderflowException();
        }
        getAt(position, array, arrayOffset, length);
        position += length;
        return this;
    }

    public ByteBuffer get(byte[] array) {
        return get(array, 0, array.length);
    }

    public ByteBuffer put(byte[] array, int arrayOffset, int length) {
        checkBounds(arrayOffset, length, array.length);
        checkWritable();
        if (length > remaining()) {
            throw new BufferOverflowException();
        }
        putAt(position, array, arrayOffset, length);
        position += length;
        return this;
    }

    public final ByteBuffer put(byte[] array) {
        return put(array, 0, array.length);
    }

    public ByteBuffer put(ByteBuffer source) {
        if (source == this) {
            throw new IllegalArgumentException();
        }
        checkWritable();
        int count = source.remaining();
        if (count > remaining()) {
            throw new BufferOverflowException();
        }
        if (source.hb != null) {
            putAt(position, source.hb, source.offset + source.position, count);
        } else if (hb != null) {
            source.getAt(source.position, hb, offset + position, count);
        } else {
            byte[] chunk = new byte[count < 8192 ? count : 8192];
            for (int done = 0; done < count; ) {
                int step = count - done < chunk.length ? count - done : chunk.length;
                source.getAt(source.position + done, chunk, 0, step);
                putAt(position + done, chunk, 0, step);
                done += step;
            }
        }
        source.position += count;
        position += count;
        return this;
    }

    public ByteBuffer compact() {
        checkWritable();
        int count = remaining();
        moveAt(0, position, count);
        position = count;
        limit = capacity;
        mark = -1;
        return this;
    }

    // ---- The array

    public final boolean hasArray() {
        return hb != null && !readOnly;
    }

    public final byte[] array() {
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

    // ---- Comparison

    public String toString() {
        return getClass().getName() + "[pos=" + position + " lim=" + limit + " cap=" + capacity + "]";
    }

    public int hashCode() {
        int hash = 1;
        for (int i = limit - 1; i >= position; i--) {
            hash = 31 * hash + getAt(i);
        }
        return hash;
    }

    public boolean equals(Object other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof ByteBuffer)) {
            return false;
        }
        ByteBuffer that = (ByteBuffer) other;
        int count = remaining();
        if (count != that.remaining()) {
            return false;
        }
        for (int i = 0; i < count; i++) {
            if (getAt(position + i) != that.getAt(that.position + i)) {
                return false;
            }
        }
        return true;
    }

    public int compareTo(ByteBuffer that) {
        int count = Math.min(remaining(), that.remaining());
        for (int i = 0; i < count; i++) {
            int difference = getAt(position + i) - that.getAt(that.position + i);
            if (difference != 0) {
                return difference;
            }
        }
        return remaining() - that.remaining();
    }

    // ---- Byte order and typed values

    public final ByteOrder order() {
        return bigEndian ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN;
    }

    public final ByteBuffer order(ByteOrder order) {
        bigEndian = order == ByteOrder.BIG_ENDIAN;
        return this;
    }

    // The size-byte value at a checked index in the given order, zero-extended.
    final long load(int index, int size, boolean big) {
        long value = 0;
        if (big) {
            for (int i = 0; i < size; i++) {
                value = (value << 8) | (getAt(index + i) & 0xFF);
            }
        } else {
            for (int i = size - 1; i >= 0; i--) {
                value = (value << 8) | (getAt(index + i) & 0xFF);
            }
        }
        return value;
    }

    final void store(int index, int size, long value, boolean big) {
        if (big) {
            for (int i = size - 1; i >= 0; i--) {
                putAt(index + i, (byte) value);
                value >>= 8;
            }
        } else {
            for (int i = 0; i < size; i++) {
                putAt(index + i, (byte) value);
                value >>= 8;
            }
        }
    }

    private ByteBuffer putValue(int size, long value) {
        checkWritable();
        store(nextPutIndex(size), size, value, bigEndian);
        return this;
    }

    private ByteBuffer putValue(int index, int size, long value) {
        checkWritable();
        store(checkIndex(index, size), size, value, bigEndian);
        return this;
    }

    public char getChar() {
        return (char) load(nextGetIndex(2), 2, bigEndian);
    }

    public char getChar(int index) {
        return (char) load(checkIndex(index, 2), 2, bigEndian);
    }

    public ByteBuffer putChar(char value) {
        return putValue(2, value);
    }

    public ByteBuffer putChar(int index, char value) {
        return putValue(index, 2, value);
    }

    public short getShort() {
        return (short) load(nextGetIndex(2), 2, bigEndian);
    }

    public short getShort(int index) {
        return (short) load(checkIndex(index, 2), 2, bigEndian);
    }

    public ByteBuffer putShort(short value) {
        return putValue(2, value);
    }

    public ByteBuffer putShort(int index, short value) {
        return putValue(index, 2, value);
    }

    public int getInt() {
        return (int) load(nextGetIndex(4), 4, bigEndian);
    }

    public int getInt(int index) {
        return (int) load(checkIndex(index, 4), 4, bigEndian);
    }

    public ByteBuffer putInt(int value) {
        return putValue(4, value);
    }

    public ByteBuffer putInt(int index, int value) {
        return putValue(index, 4, value);
    }

    public long getLong() {
        return load(nextGetIndex(8), 8, bigEndian);
    }

    public long getLong(int index) {
        return load(checkIndex(index, 8), 8, bigEndian);
    }

    public ByteBuffer putLong(long value) {
        return putValue(8, value);
    }

    public ByteBuffer putLong(int index, long value) {
        return putValue(index, 8, value);
    }

    public float getFloat() {
        return Float.intBitsToFloat(getInt());
    }

    public float getFloat(int index) {
        return Float.intBitsToFloat(getInt(index));
    }

    public ByteBuffer putFloat(float value) {
        return putValue(4, Float.floatToRawIntBits(value));
    }

    public ByteBuffer putFloat(int index, float value) {
        return putValue(index, 4, Float.floatToRawIntBits(value));
    }

    public double getDouble() {
        return Double.longBitsToDouble(getLong());
    }

    public double getDouble(int index) {
        return Double.longBitsToDouble(getLong(index));
    }

    public ByteBuffer putDouble(double value) {
        return putValue(8, Double.doubleToRawLongBits(value));
    }

    public ByteBuffer putDouble(int index, double value) {
        return putValue(index, 8, Double.doubleToRawLongBits(value));
    }

    // ---- Typed views over the remaining bytes, in this buffer's order at the time

    public CharBuffer asCharBuffer() {
        return new ByteBufferAsCharBuffer(slice(), remaining() >> 1, bigEndian, readOnly);
    }

    public ShortBuffer asShortBuffer() {
        return new ByteBufferAsShortBuffer(slice(), remaining() >> 1, bigEndian, readOnly);
    }

    public IntBuffer asIntBuffer() {
        return new ByteBufferAsIntBuffer(slice(), remaining() >> 2, bigEndian, readOnly);
    }

    public LongBuffer asLongBuffer() {
        return new ByteBufferAsLongBuffer(slice(), remaining() >> 3, bigEndian, readOnly);
    }

    public FloatBuffer asFloatBuffer() {
        return new ByteBufferAsFloatBuffer(slice(), remaining() >> 2, bigEndian, readOnly);
    }

    public DoubleBuffer asDoubleBuffer() {
        return new ByteBufferAsDoubleBuffer(slice(), remaining() >> 3, bigEndian, readOnly);
    }
}
