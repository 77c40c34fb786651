/* A buffer over native memory, as JNI's NewDirectByteBuffer makes it: the address and the
 * capacity are what native code gave; the VM reads both fields back. */
package java.nio;

class DirectByteBuffer {
    long address;
    int capacity;
    /* owned: whether the buffer owns its memory; JNI's buffers never do. */
    DirectByteBuffer(int capacity, long address, boolean owned) {
        this.capacity = capacity;
        this.address = address;
    }

    public final int capacity() {
        return capacity;
    }
}
