/* A char buffer over the bytes of a byte buffer, in a fixed byte order. Element i is the 2
 * bytes from base + 2 * i of the byte buffer. */
package java.nio;

class ByteBufferAsCharBuffer extends CharBuffer {
    private final ByteBuffer bytes;
    private final int base;
    private final boolean big;

    ByteBufferAsCharBuffer(ByteBuffer bytes, int capacity, boolean big, boolean readOnly) {
        this(bytes, -1, 0, capacity, capacity, 0, big, readOnly);
    }

    private ByteBufferAsCharBuffer(ByteBuffer bytes, int mark, int position, int limit, int capacity, int base,
                                  boolean big, boolean readOnly) {
        super(mark, position, limit, capacity, null, 0, readOnly);
        this.bytes = bytes;
        this.base = base;
        this.big = big;
    }

    char getAt(int index) {
        return (char) bytes.load(base + 2 * index, 2, big);
    }

    void putAt(int index, char value) {
        bytes.store(base + 2 * index, 2, value, big);
    }

    public CharBuffer slice() {
        int count = remaining();
        return new ByteBufferAsCharBuffer(bytes, -1, 0, count, count, base + 2 * position, big, readOnly);
    }

    public CharBuffer duplicate() {
        return new ByteBufferAsCharBuffer(bytes, mark, position, limit, capacity, base, big, readOnly);
    }

    public CharBuffer asReadOnlyBuffer() {
        return new ByteBufferAsCharBuffer(bytes, mark, position, limit, capacity, base, big, true);
    }

    public boolean isDirect() {
        return bytes.isDirect();
    }

    public ByteOrder order() {
        return big ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN;
    }
}
