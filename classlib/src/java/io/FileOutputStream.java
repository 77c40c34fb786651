/* Writes bytes to an OS file descriptor; nothing is buffered, so flush has nothing to do. */
package java.io;

public class FileOutputStream extends OutputStream {
    private FileDescriptor fd;

    public FileOutputStream(String name) throws FileNotFoundException {
        this(name, false);
    }

    public FileOutputStream(String name, boolean append) throws FileNotFoundException {
        fd = open(name, append);
    }

    public FileOutputStream(File file) throws FileNotFoundException {
        this(file.getPath(), false);
    }

    public FileOutputStream(File file, boolean append) throws FileNotFoundException {
        this(file.getPath(), append);
    }

    public FileOutputStream(FileDescriptor fd) {
        if (fd == null) {
            throw new NullPointerException();
        }
        this.fd = fd;
    }

    public final FileDescriptor getFD() throws IOException {
        if (fd == null) {
            throw new IOException();
        }
        return fd;
    }

    public void write(int b) throws IOException {
        write_native(b);
    }

    public void write(byte[] buffer) throws IOException {
        write(buffer, 0, buffer.length);
    }

    public void write(byte[] buffer, int offset, int length) throws IOException {
        if (offset < 0 || length < 0 || length > buffer.length - offset) {
            throw new IndexOutOfBoundsException();
        }
        write_native(buffer, offset, length);
    }

    public void flush() throws IOException {
        flushInternal();
    }

    public void close() throws IOException {
        closeFD();
    }

    private static native FileDescriptor open(String name, boolean append) throws FileNotFoundException;

    private native void write_native(int b) throws IOException;

    private native void write_native(byte[] buffer, int offset, int length) throws IOException;

    private native void closeFD() throws IOException;

    private native void flushInternal() throws IOException;
}
