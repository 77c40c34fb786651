/* Reads and sets the proxy objects the java.io classes carry; a null object has none. */
package norq.io;

import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.RandomAccessFile;

public final class PathResolver {
    private PathResolver() {
    }

    public static native FileProxy getProxy(File file);

    public static native FileInputStreamProxy getProxy(FileInputStream stream);

    public static native FileOutputStreamProxy getProxy(FileOutputStream stream);

    public static native RandomAccessFileProxy getProxy(RandomAccessFile file);

    public static native FileDescriptorProxy getProxy(FileDescriptor descriptor);

    /** Does nothing for a null descriptor. */
    public static native void setProxy(FileDescriptor descriptor, FileDescriptorProxy proxy);
}
