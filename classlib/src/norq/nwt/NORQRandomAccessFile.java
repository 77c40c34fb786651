/*
 * A RandomAccessFile whose reads, length, seek and close are natives of its own, served by
 * RandomAccessFile's functions on the same `fd` field.
 */
package norq.nwt;

import java.io.File;
import java.io.FileDescriptor;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.RandomAccessFile;

public class NORQRandomAccessFile extends RandomAccessFile {
    public NORQRandomAccessFile(String name, String mode) throws FileNotFoundException {
        super(name, mode);
    }

    public NORQRandomAccessFile(File file, String mode) throws FileNotFoundException {
        super(file, mode);
    }

    public void seek(long position) throws IOException {
        seekNative(position);
    }

    /** Opens name for reading, or for reading and writing (created when missing). */
    static native FileDescriptor openFile(String name, boolean writable) throws FileNotFoundException;

    public native int read(byte[] buffer, int offset, int length) throws IOException;

    public native long length() throws IOException;

    public native void close() throws IOException;

    private native void seekNative(long position) throws IOException;
}
