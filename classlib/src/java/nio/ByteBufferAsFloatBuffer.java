/* A float buffer over the bytes of a byte buffer, in a fixed byte order. Element i is the 4
 * bytes from base + 4 * i of the byte buffer. */
package java.nio;

class ByteBufferAsFloatBuffer extends FloatBuffer {
    private final ByteBuffer bytes;
    private final int base;
    private final boolean big;

    ByteBufferAsFloatBuffer(ByteBuffer bytes, int capacity, boolean big, boolean readOnly) {
        this(bytes, -1, 0, capacity, capacity, 0, big, readOnly);
    }

    private ByteBufferAsFloatBuffer(ByteBuffer bytes, int mark, int position, int limit, int capacity, int base,
                                  boolean big, boolean readOnly) {
        super(mark, position, limit, capacity, null, 0, readOnly);
        this.bytes = bytes;
        this.base = base;
        this.big = big;
    }

    float getAt(int index) {
        return Float.intBitsToFloat((int) bytes.load(base + 4 * index, 4, big));
    }

    void putAt(int index, float value) {
        bytes.store(base + 4 * index, 4, Float.floatToRawIntBits(value), big);
    }

    public FloatBuffer slice() {
        int count = remaining();
        return new ByteBufferAsFloatBuffer(bytes, -1, 0, count, count, base + 4 * position, big, readOnly);
    }

    public FloatBuffer duplicate() {
        return new ByteBufferAsFloatBuffer(bytes, mark, position, limit, capacity, base, big, readOnly);
    }

    public FloatBuffer asReadOnlyBuffer() {
        return new ByteBufferAsFloatBuffer(bytes, mark, position, limit, capacity, base, big, true);
    }

    public boolean isDirect() {
        return bytes.isDirect();
    }

    public ByteOrder order() {
        return big ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN;
    }
}
