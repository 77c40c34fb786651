/* The loader of the class path: classes it defines are recorded without loader, like the
 * classes the VM finds on the class path itself. */
package java.lang;

public class SystemClassLoader extends ClassLoader {
    protected SystemClassLoader() {
        super(null);
    }

    /** Adds a ':'-separated list of directories and archives to the class path. */
    public void addURL(String paths) {
        addURLNative(paths);
    }

    private native void addURLNative(String paths);
}
