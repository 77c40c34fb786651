/* Writes bytes to an OS file descriptor; nothing is buffered, so flush has nothing to do. */
package java.io;

public class FileOutputStream extends OutputStream {
    private FileDescriptor fd;
    private norq.io.FileOutputStreamProxy mFosProxy;  // null unless a path resolver installed one
    private boolean append;  // opened to append: every write goes to the end
    private java.nio.channels.FileChannel channel;  // made by the first getChannel()
    private boolean ownsDescriptor;  // opened here, not handed a descriptor

    public FileOutputStream(String name) throws FileNotFoundException {
        this(name, false);
    }

    public FileOutputStream(String name, boolean append) throws FileNotFoundException {
        fd = open(name, append);
        this.append = append;
        ownsDescriptor = true;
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

    /* The one channel of this stream, sharing its descriptor and position. */
    public java.nio.channels.FileChannel getChannel() {
        synchronized (this) {
            if (channel == null) {
                channel = new norq.nio.channels.FileChannelImpl(fd, false, true, append, this);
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

    private static native FileDescriptor open(String name, boolean append) throws FileNotFoundException;

    private native void write_native(int b) throws IOException;

    private native void write_native(byte[] buffer, int offset, int length) throws IOException;

    private native void closeFD() throws IOException;

    private native void flushInternal() throws IOException;
}
