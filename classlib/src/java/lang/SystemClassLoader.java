/* The loader of the class path: classes it defines are recorded without loader, like the
 * classes the VM finds on the class path itself. Made on first request; the secure class path
 * (the -jar archive and -scp entries) joins the class path then. */
package java.lang;

public class SystemClassLoader extends ClassLoader {
    protected SystemClassLoader() {
        super(null);
        String secure = System.internalProperty("secure.class.path");
        if (secure != null && secure.length() > 0) {
            addURLNative(secure);
        }
    }

    /** Adds a ':'-separated list of directories and archives to the class path. */
    public void addURL(String paths) {
        addURLNative(paths);
    }

    protected synchronized Class<?> loadClass(String name, boolean resolve)
            throws ClassNotFoundException {
        Class<?> c = findClass(name);
        if (resolve) {
            resolveClass(c);
        }
        return c;
    }

    protected Class<?> findLoadedClass(String name) {
        return findLoadedSystemClass(name);
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        return fromClassPath(name);
    }

    // The caller's loader, which the VM loads with, is this class's: none.
    private static Class<?> fromClassPath(String name) throws ClassNotFoundException {
        return forNameNative(name, false, null);
    }

    // The class path is this loader's: all of its resources are visible through it.

    public java.net.URL getResource(String name) {
        return getSystemResource(name);
    }

    public java.util.Enumeration<java.net.URL> getResources(String name) throws java.io.IOException {
        return getSystemResources(name);
    }

    public java.io.InputStream getResourceAsStream(String name) {
        return getSystemResourceAsStream(name);
    }

    public String toString() {
        return "java.lang.SystemClassLoader";
    }

    private native void addURLNative(String paths);
}
