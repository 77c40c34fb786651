/* A char buffer over a Java char array. */
package java.nio;

class HeapCharBuffer extends CharBuffer {
    HeapCharBuffer(char[] array, int mark, int position, int limit, int capacity, int offset, boolean readOnly) {
        super(mark, position, limit, capacity, array, offset, readOnly);
    }

    char getAt(int index) {
        return hb[offset + index];
    }

    void putAt(int index, char value) {
        hb[offset + index] = value;
    }

    public CharBuffer slice() {
        int count = remaining();
        return new HeapCharBuffer(hb, -1, 0, count, count, offset + position, readOnly);
    }

    public CharBuffer duplicate() {
        return new HeapCharBuffer(hb, mark, position, limit, capacity, offset, readOnly);
    }

    public CharBuffer asReadOnlyBuffer() {
        return new HeapCharBuffer(hb, mark, position, limit, capacity, offset, true);
    }

    public boolean isDirect() {
        return false;
    }

    public ByteOrder order() {
        return ByteOrder.nativeOrder();
    }
}
