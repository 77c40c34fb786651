/* A short buffer over the bytes of a byte buffer, in a fixed byte order. Element i is the 2
 * bytes from base + 2 * i of the byte buffer. */
package java.nio;

class ByteBufferAsShortBuffer extends ShortBuffer {
    private final ByteBuffer bytes;
    private final int base;
    private final boolean big;

    ByteBufferAsShortBuffer(ByteBuffer bytes, int capacity, boolean big, boolean readOnly) {
        this(bytes, -1, 0, capacity, capacity, 0, big, readOnly);
    }

    private ByteBufferAsShortBuffer(ByteBuffer bytes, int mark, int position, int limit, int capacity, int base,
                                  boolean big, boolean readOnly) {
        super(mark, position, limit, capacity, null, 0, readOnly);
        this.bytes = bytes;
        this.base = base;
        this.big = big;
    }

    short getAt(int index) {
        return (short) bytes.load(base + 2 * index, 2, big);
    }

    void putAt(int index, short value) {
        bytes.store(base + 2 * index, 2, value, big);
    }

    public ShortBuffer slice() {
        int count = remaining();
        return new ByteBufferAsShortBuffer(bytes, -1, 0, count, count, base + 2 * position, big, readOnly);
    }

    public ShortBuffer duplicate() {
        return new ByteBufferAsShortBuffer(bytes, mark, position, limit, capacity, base, big, readOnly);
    }

    public ShortBuffer asReadOnlyBuffer() {
        return new ByteBufferAsShortBuffer(bytes, mark, position, limit, capacity, base, big, true);
    }

    public boolean isDirect() {
        return bytes.isDirect();
    }

    public ByteOrder order() {
        return big ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN;
    }
}
