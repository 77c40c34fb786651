/* A double buffer over a Java double array. */
package java.nio;

class HeapDoubleBuffer extends DoubleBuffer {
    HeapDoubleBuffer(double[] array, int mark, int position, int limit, int capacity, int offset, boolean readOnly) {
        super(mark, position, limit, capacity, array, offset, readOnly);
    }

    double getAt(int index) {
        return hb[offset + index];
    }

    void putAt(int index, double value) {
        hb[offset + index] = value;
    }

    public DoubleBuffer slice() {
        int count = remaining();
        return new HeapDoubleBuffer(hb, -1, 0, count, count, offset + position, readOnly);
    }

    public DoubleBuffer duplicate() {
        return new HeapDoubleBuffer(hb, mark, position, limit, capacity, offset, readOnly);
    }

    public DoubleBuffer asReadOnlyBuffer() {
        return new HeapDoubleBuffer(hb, mark, position, limit, capacity, offset, true);
    }

    public boolean isDirect() {
        return false;
    }

    public ByteOrder order() {
        return ByteOrder.nativeOrder();
    }
}
