/* A long buffer over a Java long array. */
package java.nio;

class HeapLongBuffer extends LongBuffer {
    HeapLongBuffer(long[] array, int mark, int position, int limit, int capacity, int offset, boolean readOnly) {
        super(mark, position, limit, capacity, array, offset, readOnly);
    }

    long getAt(int index) {
        return hb[offset + index];
    }

    void putAt(int index, long value) {
        hb[offset + index] = value;
    }

    public LongBuffer slice() {
        int count = remaining();
        return new HeapLongBuffer(hb, -1, 0, count, count, offset + position, readOnly);
    }

    public LongBuffer duplicate() {
        return new HeapLongBuffer(hb, mark, position, limit, capacity, offset, readOnly);
    }

    public LongBuffer asReadOnlyBuffer() {
        return new HeapLongBuffer(hb, mark, position, limit, capacity, offset, true);
    }

    public boolean isDirect() {
        return false;
    }

    public ByteOrder order() {
        return ByteOrder.nativeOrder();
    }
}
