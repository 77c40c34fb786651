/* An open OS file descriptor in `fd` (-1 when closed); the standard three come from the VM. */
package java.io;

public final class FileDescriptor {
    public static final FileDescriptor in = createSystemFD(0);
    public static final FileDescriptor out = createSystemFD(1);
    public static final FileDescriptor err = createSystemFD(2);

    int fd;

    public FileDescriptor() {
        fd = -1;
    }

    public boolean valid() {
        return fd != -1;
    }

    public void sync() throws SyncFailedException {
        if (syncNative() != 0) {
            throw new SyncFailedException("sync failed");
        }
    }

    private static native FileDescriptor createSystemFD(int which);

    private native int syncNative();
}
