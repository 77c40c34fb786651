/* A long buffer over the bytes of a byte buffer, in a fixed byte order. Element i is the 8
 * bytes from base + 8 * i of the byte buffer. */
package java.nio;

class ByteBufferAsLongBuffer extends LongBuffer {
    private final ByteBuffer bytes;
    private final int base;
    private final boolean big;

    ByteBufferAsLongBuffer(ByteBuffer bytes, int capacity, boolean big, boolean readOnly) {
        this(bytes, -1, 0, capacity, capacity, 0, big, readOnly);
    }

    private ByteBufferAsLongBuffer(ByteBuffer bytes, int mark, int position, int limit, int capacity, int base,
                                  boolean big, boolean readOnly) {
        super(mark, position, limit, capacity, null, 0, readOnly);
        this.bytes = bytes;
        this.base = base;
        this.big = big;
    }

    long getAt(int index) {
        return bytes.load(base + 8 * index, 8, big);
    }

    void putAt(int index, long value) {
        bytes.store(base + 8 * index, 8, value, big);
    }

    public LongBuffer slice() {
        int count = remaining();
        return new ByteBufferAsLongBuffer(bytes, -1, 0, count, count, base + 8 * position, big, readOnly);
    }

    public LongBuffer duplicate() {
        return new ByteBufferAsLongBuffer(bytes, mark, position, limit, capacity, base, big, readOnly);
    }

    public LongBuffer asReadOnlyBuffer() {
        return new ByteBufferAsLongBuffer(bytes, mark, position, limit, capacity, base, big, true);
    }

    public boolean isDirect() {
        return bytes.isDirect();
    }

    public ByteOrder order() {
        return big ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN;
    }
}
