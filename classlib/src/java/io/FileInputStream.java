/* Reads bytes from an OS file descriptor; nothing is buffered. */
package java.io;

public class FileInputStream extends InputStream {
    private FileDescriptor fd;
    private norq.io.FileInputStreamProxy mFisProxy;  // null unless a path resolver installed one
    private java.nio.channels.FileChannel channel;  // made by the first getChannel()
    private boolean ownsDescriptor;  // opened here, not handed a descriptor

    public FileInputStream(String name) throws FileNotFoundException {
        fd = open(name);
        ownsDescriptor = true;
    }

    public FileInputStream(File file) throws FileNotFoundException {
        this(file.getPath());
    }

    public FileInputStream(FileDescriptor fd) {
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

    public int read() throws IOException {
        return read_native();
    }

    public int read(byte[] buffer) throws IOException {
        return read(buffer, 0, buffer.length);
    }

    public int read(byte[] buffer, int offset, int length) throws IOException {
        if (offset < 0 || length < 0 || length > buffer.length - offset) {
            throw new IndexOutOfBoundsException();
        }
        return read_native(buffer, offset, length);
    }

    public long skip(long count) throws IOException {
        return skip_native(count);
    }

    public int available() throws IOException {
        return available_native();
    }

    /* The one channel of this stream, sharing its descriptor and position. */
    public java.nio.channels.FileChannel getChannel() {
        synchronized (this) {
            if (channel == null) {
                channel = new norq.nio.channels.FileChannelImpl(fd, true, false, false, this);
            }
            return channel;
        }
    }

    public void close() throws IOException {
        closeFD();
        java.nio.channels.FileChannel open = channel;
        if (open != null) {
            open.close();
        }
    }

    /* A stream that opened its own file and was dropped unclosed gives the descriptor back; one
       made on a given descriptor leaves it to whoever owns it. */
    protected void finalize() throws IOException {
        if (ownsDescriptor) {
            close();
        }
    }

    private static native FileDescriptor open(String name) throws FileNotFoundException;

    private native int read_native() throws IOException;

    private native int read_native(byte[] buffer, int offset, int length) throws IOException;

    private native long skip_native(long count) throws IOException;

    private native int available_native() throws IOException;

    private native void closeFD() throws IOException;
}
