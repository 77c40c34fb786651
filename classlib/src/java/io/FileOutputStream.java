/* Writes bytes to an OS file descriptor. */
package java.io;

public class FileOutputStream extends OutputStream {
    private FileDescriptor fd;

    public FileOutputStream(FileDescriptor fd) {
        if (fd == null) {
            throw new NullPointerException();
        }
        this.fd = fd;
    }

    public final FileDescriptor getFD() {
        return fd;
    }

    public void write(int b) throws IOException {
        write_native(b);
    }

    public void write(byte[] buffer, int offset, int length) throws IOException {
        if (offset < 0 || length < 0 || length > buffer.length - offset) {
            throw new IndexOutOfBoundsException();
        }
        write_native(buffer, offset, length);
    }

    public void close() throws IOException {
        closeFD();
    }

    private native void write_native(int b) throws IOException;

    private native void write_native(byte[] buffer, int offset, int length) throws IOException;

    private native void closeFD() throws IOException;
}
