/* A double buffer over the bytes of a byte buffer, in a fixed byte order. Element i is the 8
 * bytes from base + 8 * i of the byte buffer. */
package java.nio;

class ByteBufferAsDoubleBuffer extends DoubleBuffer {
    private final ByteBuffer bytes;
    private final int base;
    private final boolean big;

    ByteBufferAsDoubleBuffer(ByteBuffer bytes, int capacity, boolean big, boolean readOnly) {
        this(bytes, -1, 0, capacity, capacity, 0, big, readOnly);
    }

    private ByteBufferAsDoubleBuffer(ByteBuffer bytes, int mark, int position, int limit, int capacity, int base,
                                  boolean big, boolean readOnly) {
        super(mark, position, limit, capacity, null, 0, readOnly);
        this.bytes = bytes;
        this.base = base;
        this.big = big;
    }

    double getAt(int index) {
        return Double.longBitsToDouble(bytes.load(base + 8 * index, 8, big));
    }

    void putAt(int index, double value) {
        bytes.store(base + 8 * index, 8, Double.doubleToRawLongBits(value), big);
    }

    public DoubleBuffer slice() {
        int count = remaining();
        return new ByteBufferAsDoubleBuffer(bytes, -1, 0, count, count, base + 8 * position, big, readOnly);
    }

    public DoubleBuffer duplicate() {
        return new ByteBufferAsDoubleBuffer(bytes, mark, position, limit, capacity, base, big, readOnly);
    }

    public DoubleBuffer asReadOnlyBuffer() {
        return new ByteBufferAsDoubleBuffer(bytes, mark, position, limit, capacity, base, big, true);
    }

    public boolean isDirect() {
        return bytes.isDirect();
    }

    public ByteOrder order() {
        return big ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN;
    }
}
