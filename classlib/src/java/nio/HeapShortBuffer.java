/* A short buffer over a Java short array. */
package java.nio;

class HeapShortBuffer extends ShortBuffer {
    HeapShortBuffer(short[] array, int mark, int position, int limit, int capacity, int offset, boolean readOnly) {
        super(mark, position, limit, capacity, array, offset, readOnly);
    }

    short getAt(int index) {
        return hb[offset + index];
    }

    void putAt(int index, short value) {
        hb[offset + index] = value;
    }

    public ShortBuffer slice() {
        int count = remaining();
        return new HeapShortBuffer(hb, -1, 0, count, count, offset + position, readOnly);
    }

    public ShortBuffer duplicate() {
        return new HeapShortBuffer(hb, mark, position, limit, capacity, offset, readOnly);
    }

    public ShortBuffer asReadOnlyBuffer() {
        return new HeapShortBuffer(hb, mark, position, limit, capacity, offset, true);
    }

    public boolean isDirect() {
        return false;
    }

    public ByteOrder order() {
        return ByteOrder.nativeOrder();
    }
}
