/* A direct byte buffer that may hold a region of a file (FileChannel.map). Only
 * DirectByteBuffer extends it; a buffer not made by a mapping treats these as no-ops. */
package java.nio;

public abstract class MappedByteBuffer extends ByteBuffer {
    MappedByteBuffer(int mark, int position, int limit, int capacity, boolean readOnly) {
        super(mark, position, limit, capacity, null, 0, readOnly);
    }

    // The root buffer of the mapping this buffer lies in, or null when it lies in none.
    abstract DirectByteBuffer mapping();

    public final boolean isLoaded() {
        DirectByteBuffer root = mapping();
        if (root == null) {
            return false;
        }
        try {
            return nativeIsLoaded(root.checkedRawAddress(), root.mappingLength());
        } catch (java.io.IOException unsupported) {
            return false;
        }
    }

    /* A hint only: the system cannot say what is resident. */
    public final MappedByteBuffer load() {
        DirectByteBuffer root = mapping();
        if (root != null) {
            try {
                nativeLoad(root.checkedRawAddress(), root.mappingLength());
            } catch (java.io.IOException unsupported) {
                // nothing is loaded ahead
            }
        }
        return this;
    }

    /* Writes the mapping's changed pages to the file. A failure of the system throws the
     * IOException it reports. */
    public final MappedByteBuffer force() {
        DirectByteBuffer root = mapping();
        if (root != null) {
            nativeForce(root.checkedRawAddress(), root.mappingLength());
        }
        return this;
    }

    private static native void nativeForce(long address, int length);

    private static native boolean nativeIsLoaded(long address, int length) throws java.io.IOException;

    private static native void nativeLoad(long address, int length) throws java.io.IOException;
}
