/* A float buffer over a Java float array. */
package java.nio;

class HeapFloatBuffer extends FloatBuffer {
    HeapFloatBuffer(float[] array, int mark, int position, int limit, int capacity, int offset, boolean readOnly) {
        super(mark, position, limit, capacity, array, offset, readOnly);
    }

    float getAt(int index) {
        return hb[offset + index];
    }

    void putAt(int index, float value) {
        hb[offset + index] = value;
    }

    public FloatBuffer slice() {
        int count = remaining();
        return new HeapFloatBuffer(hb, -1, 0, count, count, offset + position, readOnly);
    }

    public FloatBuffer duplicate() {
        return new HeapFloatBuffer(hb, mark, position, limit, capacity, offset, readOnly);
    }

    public FloatBuffer asReadOnlyBuffer() {
        return new HeapFloatBuffer(hb, mark, position, limit, capacity, offset, true);
    }

    public boolean isDirect() {
        return false;
    }

    public ByteOrder order() {
        return ByteOrder.nativeOrder();
    }
}
