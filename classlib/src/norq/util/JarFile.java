/* A class archive of the VM's own format (".qar") or a JAR/ZIP file, opened by name or from
 * bytes, whose classes and resources can be listed and read. The natives keep the reader's
 * address in jar (JAR/ZIP) or priv (archive); both 0 when closed. */
package norq.util;

import java.io.FileNotFoundException;

public class JarFile {
    private int jar;
    private int priv;

    public JarFile(String name) throws FileNotFoundException {
        open(name, 0);
    }

    // lazy: the directory of a JAR is read on first use.
    public JarFile(String name, boolean lazy) throws FileNotFoundException {
        open(name, lazy ? 1 : 0);
    }

    // The bytes are copied: the array may change afterwards.
    public JarFile(byte[] bytes) {
        open(bytes, 0, bytes.length);
    }

    public JarFile(byte[] bytes, int offset, int length) {
        open(bytes, offset, length);
    }

    private native void open(String name, int lazy) throws FileNotFoundException;

    private native void open(byte[] bytes, int offset, int length);

    // True when the file could be read.
    public native boolean ensureLoaded();

    public native void close();

    public native int getNumberOfClasses();

    public native int getNumberOfResources();

    public native String[] getClassNames();

    public native String[] getResourceNames();

    // The class file (name in slash form, no ".class"), or null.
    public native byte[] getClass(String name);

    public native byte[] getResource(String name);

    public native String getName();

    protected void finalize() {
        close();
    }
}
