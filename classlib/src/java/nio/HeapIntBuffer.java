/* An int buffer over a Java int array. */
package java.nio;

class HeapIntBuffer extends IntBuffer {
    HeapIntBuffer(int[] array, int mark, int position, int limit, int capacity, int offset, boolean readOnly) {
        super(mark, position, limit, capacity, array, offset, readOnly);
    }

    int getAt(int index) {
        return hb[offset + index];
    }

    void putAt(int index, int value) {
        hb[offset + index] = value;
    }

    public IntBuffer slice() {
        int count = remaining();
        return new HeapIntBuffer(hb, -1, 0, count, count, offset + position, readOnly);
    }

    public IntBuffer duplicate() {
        return new HeapIntBuffer(hb, mark, position, limit, capacity, offset, readOnly);
    }

    public IntBuffer asReadOnlyBuffer() {
        return new HeapIntBuffer(hb, mark, position, limit, capacity, offset, true);
    }

    public boolean isDirect() {
        return false;
    }

    public ByteOrder order() {
        return ByteOrder.nativeOrder();
    }
}
