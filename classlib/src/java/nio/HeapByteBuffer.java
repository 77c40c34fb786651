/* A byte buffer over a Java byte array. */
package java.nio;

class HeapByteBuffer extends ByteBuffer {
    HeapByteBuffer(byte[] array, int mark, int position, int limit, int capacity, int offset, boolean readOnly) {
        super(mark, position, limit, capacity, array, offset, readOnly);
    }

    byte getAt(int index) {
        return hb[offset + index];
    }

    void putAt(int index, byte value) {
        hb[offset + index] = value;
    }

    void getAt(int index, byte[] array, int arrayOffset, int count) {
        System.arraycopy(hb, offset + index, array, arrayOffset, count);
    }

    void putAt(int index, byte[] array, int arrayOffset, int count) {
        System.arraycopy(array, arrayOffset, hb, offset + index, count);
    }

    void moveAt(int to, int from, int count) {
        System.arraycopy(hb, offset + from, hb, offset + to, count);
    }

    public ByteBuffer slice() {
        int count = remaining();
        return new HeapByteBuffer(hb, -1, 0, count, count, offset + position, readOnly);
    }

    public ByteBuffer duplicate() {
        return new HeapByteBuffer(hb, mark, position, limit, capacity, offset, readOnly);
    }

    public ByteBuffer asReadOnlyBuffer() {
        return new HeapByteBuffer(hb, mark, position, limit, capacity, offset, true);
    }

    public boolean isDirect() {
        return false;
    }
}
