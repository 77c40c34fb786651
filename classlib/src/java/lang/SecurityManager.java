/*
 * Stack inspection for security decisions: the classes of the current thread's Java frames,
 * innermost first. The frames of the methods below are native and so never counted.
 */
package java.lang;

public class SecurityManager {
    public SecurityManager() {
    }

    /** The classes of the calling thread's Java frames; the first is the caller's. */
    protected native Class[] getClassContext();

    /** The class of the innermost frame whose class has a class loader, or null. */
    protected Class<?> currentLoadedClass() {
        return getClassLoadedClass();
    }

    /** The class loader of currentLoadedClass, or null. */
    protected ClassLoader currentClassLoader() {
        Class<?> loaded = getClassLoadedClass();
        return loaded != null ? loaded.getClassLoader() : null;
    }

    /** The depth of the innermost frame of the named class (0 the caller's), or -1. */
    protected native int classDepth(String name);

    /** The depth of the innermost frame whose class has a class loader, or -1. */
    protected native int classLoaderDepth();

    protected boolean inClass(String name) {
        return classDepth(name) >= 0;
    }

    protected boolean inClassLoader() {
        return currentClassLoader() != null;
    }

    private native Class<?> getClassLoadedClass();
}
