/* A byte buffer over memory outside the Java heap: a block from allocateDirect, a file mapping
 * made by FileChannel.map, or memory JNI's NewDirectByteBuffer was given. The VM reads and
 * writes address, rawAddress and capacity, and calls the (IJZ)V constructor and bufferCleanup.
 * The root buffer owns the memory and releases it once (bufferCleanup: unmapping or
 * finalization); views keep the root alive, and every access checks that it is not released,
 * so no byte is touched after the release. Every index and region is checked before a raw
 * memory native sees it: those natives check nothing. */
package java.nio;

class DirectByteBuffer extends MappedByteBuffer {
    static final int PAGE_SIZE = 4096;

    long address;      // where element 0 lies
    long rawAddress;   // start of the block or mapping the root owns; 0 when it owns none
    private boolean allocated;   // rawAddress came from allocMem rather than a mapping
    private boolean released;    // the memory is gone; set on the root only
    private final DirectByteBuffer root;  // the buffer owning the memory (this for a root)

    /* A root over memory it does not own; FileChannel's mapping sets rawAddress afterwards. */
    DirectByteBuffer(int capacity, long address, boolean readOnly) {
        super(-1, 0, capacity, capacity, readOnly);
        this.address = address;
        this.root = this;
    }

    private DirectByteBuffer(DirectByteBuffer root, long address, int mark, int position, int limit, int capacity,
                             boolean readOnly) {
        super(mark, position, limit, capacity, readOnly);
        this.address = address;
        this.root = root;
    }

    static DirectByteBuffer allocateMemory(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException();
        }
        // Made first, so that no block is lost when making the object fails.
        DirectByteBuffer buffer = new DirectByteBuffer(capacity, 0, false);
        long block = allocMem(capacity == 0 ? 1 : capacity);
        if (block == 0) {
            // Blocks of unreachable buffers go back only through finalization: run it once.
            System.gc();
            Runtime.getRuntime().runFinalization();
            block = allocMem(capacity == 0 ? 1 : capacity);
        }
        if (block == 0) {
            throw new OutOfMemoryError("Direct buffer memory");
        }
        buffer.address = block;
        buffer.rawAddress = block;
        buffer.allocated = true;
        return buffer;
    }

    /* Releases the root's memory once: a freed block or an unmapped mapping. Through a view it
     * releases the root's. Called by FileChannel's unmapping and by finalization. */
    void bufferCleanup() {
        if (root != this) {
            root.bufferCleanup();
            return;
        }
        long start;
        synchronized (this) {
            if (rawAddress == 0 || released) {
                return;
            }
            released = true;
            start = rawAddress;
        }
        if (allocated) {
            freeMem(start);
        } else {
            unmapMem(start, mappingLength());
        }
    }

    protected void finalize() {
        if (root == this) {
            bufferCleanup();
        }
    }

    /* The length the mapping was made with: from the page boundary below address to the next
     * boundary beyond its end, a whole page further when the end lies on one. */
    int mappingLength() {
        int lead = (int) (address - rawAddress);
        int end = lead + capacity;
        return end + PAGE_SIZE - end % PAGE_SIZE;
    }

    DirectByteBuffer mapping() {
        return root.rawAddress != 0 && !root.allocated ? root : null;
    }

    long checkedRawAddress() {
        checkLive();
        return rawAddress;
    }

    private void checkLive() {
        if (root.released) {
            throw new IllegalStateException();
        }
    }

    // ---- Element access

    byte getAt(int index) {
        checkLive();
        return getMem(address, index);
    }

    void putAt(int index, byte value) {
        checkLive();
        putMem(address, index, value);
    }

    void getAt(int index, byte[] array, int arrayOffset, int count) {
        checkLive();
        getMem(address, index, array, arrayOffset, count);
    }

    void putAt(int index, byte[] array, int arrayOffset, int count) {
        checkLive();
        putMem(address, index, array, arrayOffset, count);
    }

    void moveAt(int to, int from, int count) {
        checkLive();
        moveMem(address, to, from, count);
    }

    /* From another direct buffer: one move of the bytes from address to address (they may
     * overlap, through views of one block). moveMem takes both ends as offsets from one base:
     * the lower address serves, unless the other lies 2^31 or more above it. */
    public ByteBuffer put(ByteBuffer source) {
        if (source instanceof DirectByteBuffer && source != this) {
            DirectByteBuffer from = (DirectByteBuffer) source;
            checkWritable();
            int count = from.remaining();
            if (count > remaining()) {
                throw new BufferOverflowException();
            }
            long to = (address & 0xffffffffL) + position;
            long at = (from.address & 0xffffffffL) + from.position;
            long base = to < at ? to : at;
            if (to - base <= Integer.MAX_VALUE && at - base <= Integer.MAX_VALUE) {
                checkLive();
                from.checkLive();
                moveMem(base, (int) (to - base), (int) (at - base), count);
                from.position += count;
                position += count;
                return this;
            }
        }
        return super.put(source);
    }

    public ByteBuffer slice() {
        int count = remaining();
        return new DirectByteBuffer(root, addrOfMem(address, position), -1, 0, count, count, readOnly);
    }

    public ByteBuffer duplicate() {
        return new DirectByteBuffer(root, address, mark, position, limit, capacity, readOnly);
    }

    public ByteBuffer asReadOnlyBuffer() {
        return new DirectByteBuffer(root, address, mark, position, limit, capacity, true);
    }

    public boolean isDirect() {
        return true;
    }

    // ---- Raw memory. Addresses are longs whose low word is the machine address.

    private static native long allocMem(int size);

    private static native void freeMem(long address);

    private static native void unmapMem(long address, int size);

    private static native byte getMem(long address, int index);

    private static native void getMem(long address, int offset, byte[] array, int arrayOffset, int count);

    private static native void putMem(long address, int index, byte value);

    private static native void putMem(long address, int offset, byte[] array, int arrayOffset, int count);

    private static native void moveMem(long address, int to, int from, int count);

    private static native long addrOfMem(long address, int offset);
}
