/*
 * A file read and written at a movable file pointer; the pointer and the length live in the OS
 * descriptor. norq.nwt.NORQRandomAccessFile shares the natives and the `fd` field.
 */
package java.io;

public class RandomAccessFile implements DataOutput, DataInput, Closeable {
    private FileDescriptor fd;
    private norq.io.RandomAccessFileProxy mRafProxy;  // null unless a path resolver installed one
    private boolean writable;
    private java.nio.channels.FileChannel channel;  // made by the first getChannel()

    public RandomAccessFile(String name, String mode) throws FileNotFoundException {
        boolean writable = isWritable(mode);
        if (name == null) {
            throw new NullPointerException();
        }
        fd = openFile(name, writable);
        this.writable = writable;
    }

    public RandomAccessFile(File file, String mode) throws FileNotFoundException {
        this(file.getPath(), mode);
    }

    private static boolean isWritable(String mode) {
        if (mode.equals("r")) {
            return false;
        }
        if (mode.equals("rw") || mode.equals("rws") || mode.equals("rwd")) {
            return true;
        }
        throw new IllegalArgumentException("Illegal mode \"" + mode
                + "\" must be one of \"r\", \"rw\", \"rws\", or \"rwd\"");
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

    public int read(byte[] buffer, int offset, int length) throws IOException {
        if (offset < 0 || length < 0 || length > buffer.length - offset) {
            throw new IndexOutOfBoundsException();
        }
        return read_native(buffer, offset, length);
    }

    public int read(byte[] buffer) throws IOException {
        return read(buffer, 0, buffer.length);
    }

    public final void readFully(byte[] buffer) throws IOException {
        readFully(buffer, 0, buffer.length);
    }

    public final void readFully(byte[] buffer, int offset, int length) throws IOException {
        int done = 0;
        while (done < length) {
            int count = read(buffer, offset + done, length - done);
            if (count < 0) {
                throw new EOFException();
            }
            done += count;
        }
    }

    public int skipBytes(int count) throws IOException {
        if (count <= 0) {
            return 0;
        }
        long position = getFilePointer();
        long length = length();
        long target = position + count;
        if (target > length) {
            target = length;
        }
        seek(target);
        return (int) (target - position);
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

    public long getFilePointer() throws IOException {
        return getFilePointer_native();
    }

    public void seek(long position) throws IOException {
        if (position < 0) {
            throw new IOException("Negative seek offset");
        }
        seek_native(position);
    }

    public long length() throws IOException {
        return length_native();
    }

    public void setLength(long length) throws IOException {
        natSetLength(length);
    }

    /* The one channel of this stream, sharing its descriptor and position. */
    public final java.nio.channels.FileChannel getChannel() {
        synchronized (this) {
            if (channel == null) {
                channel = new norq.nio.channels.FileChannelImpl(fd, true, writable, false, this);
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

    /** The next byte, or EOFException at the end of the file. */
    private int readOrFail() throws IOException {
        int b = read();
        if (b < 0) {
            throw new EOFException();
        }
        return b;
    }

    public final boolean readBoolean() throws IOException {
        return readOrFail() != 0;
    }

    public final byte readByte() throws IOException {
        return (byte) readOrFail();
    }

    public final int readUnsignedByte() throws IOException {
        return readOrFail();
    }

    public final short readShort() throws IOException {
        return (short) readUnsignedShort();
    }

    public final int readUnsignedShort() throws IOException {
        int high = readOrFail();
        return (high << 8) | readOrFail();
    }

    public final char readChar() throws IOException {
        return (char) readUnsignedShort();
    }

    public final int readInt() throws IOException {
        byte[] b = new byte[4];
        readFully(b);
        return ((b[0] & 0xFF) << 24) | ((b[1] & 0xFF) << 16) | ((b[2] & 0xFF) << 8) | (b[3] & 0xFF);
    }

    public final long readLong() throws IOException {
        return ((long) readInt() << 32) | (readInt() & 0xFFFFFFFFL);
    }

    public final float readFloat() throws IOException {
        return Float.intBitsToFloat(readInt());
    }

    public final double readDouble() throws IOException {
        return Double.longBitsToDouble(readLong());
    }

    /**
     * The bytes up to the next "\n", "\r" or "\r\n", each taken as a char 0-255; null at the
     * end of the file. A '\r' not followed by '\n' leaves the pointer just after it.
     */
    public final String readLine() throws IOException {
        StringBuilder line = new StringBuilder();
        int c = read();
        if (c < 0) {
            return null;
        }
        while (c >= 0 && c != '\n') {
            if (c == '\r') {
                long after = getFilePointer();
                if (read() != '\n') {
                    seek(after);
                }
                break;
            }
            line.append((char) c);
            c = read();
        }
        return line.toString();
    }

    public final String readUTF() throws IOException {
        return DataInputStream.readUTF(this);
    }

    public final void writeBoolean(boolean v) throws IOException {
        write(v ? 1 : 0);
    }

    public final void writeByte(int v) throws IOException {
        write(v);
    }

    public final void writeShort(int v) throws IOException {
        write(new byte[] {(byte) (v >>> 8), (byte) v});
    }

    public final void writeChar(int v) throws IOException {
        writeShort(v);
    }

    public final void writeInt(int v) throws IOException {
        write(new byte[] {(byte) (v >>> 24), (byte) (v >>> 16), (byte) (v >>> 8), (byte) v});
    }

    public final void writeLong(long v) throws IOException {
        writeInt((int) (v >>> 32));
        writeInt((int) v);
    }

    public final void writeFloat(float v) throws IOException {
        writeInt(Float.floatToIntBits(v));
    }

    public final void writeDouble(double v) throws IOException {
        writeLong(Double.doubleToLongBits(v));
    }

    /** The low byte of each char. */
    public final void writeBytes(String s) throws IOException {
        byte[] bytes = new byte[s.length()];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) s.charAt(i);
        }
        write(bytes, 0, bytes.length);
    }

    /** Each char as two bytes, high byte first. */
    public final void writeChars(String s) throws IOException {
        byte[] bytes = new byte[s.length() * 2];
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            bytes[2 * i] = (byte) (c >>> 8);
            bytes[2 * i + 1] = (byte) c;
        }
        write(bytes, 0, bytes.length);
    }

    public final void writeUTF(String s) throws IOException {
        DataOutputStream.writeUTF(s, this);
    }

    private static native FileDescriptor openFile(String name, boolean writable) throws FileNotFoundException;

    private native int read_native() throws IOException;

    private native int read_native(byte[] buffer, int offset, int length) throws IOException;

    private native void write_native(int b) throws IOException;

    private native void write_native(byte[] buffer, int offset, int length) throws IOException;

    private native long getFilePointer_native() throws IOException;

    private native void seek_native(long position) throws IOException;

    private native long length_native() throws IOException;

    private native void natSetLength(long length) throws IOException;

    private native void closeFD() throws IOException;
}
