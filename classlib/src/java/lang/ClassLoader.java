/*
 * Class loaders. Classes found on the class path have no loader object: the VM loads them
 * itself, and the system class loader (made on first request) defines its classes without
 * loader too. The VM calls getTheSystemClassLoader, the handle* methods, findLoadedClass,
 * findArrayClass, insertArrayClass, getResourceAsStream and the specific-data pair by name.
 */
package java.lang;

import java.io.InputStream;
import java.net.URL;
import java.security.ProtectionDomain;
import java.util.Hashtable;

public abstract class ClassLoader {
    /** Classes defined by this loader; the collector keeps them alive through it. */
    private int classesCount;
    private Class<?>[] classesData;
    private final ClassLoader parent;
    private Hashtable<Object, Object> specific;
    private Hashtable<String, Class<?>> arrayClasses;
    /** classesData by binary name. */
    private Hashtable<String, Class<?>> byName;

    protected ClassLoader() {
        this(getSystemClassLoader());
    }

    protected ClassLoader(ClassLoader parent) {
        this.parent = parent;
        addClassLoader();
    }

    public static ClassLoader getSystemClassLoader() {
        return getTheSystemClassLoader();
    }

    private static SystemClassLoader systemLoader;

    static synchronized ClassLoader getTheSystemClassLoader() {
        if (systemLoader == null) {
            systemLoader = new SystemClassLoader();
        }
        return systemLoader;
    }

    public final ClassLoader getParent() {
        return parent;
    }

    public Class<?> loadClass(String name) throws ClassNotFoundException {
        return loadClass(name, false);
    }

    protected synchronized Class<?> loadClass(String name, boolean resolve)
            throws ClassNotFoundException {
        Class<?> c = findLoadedClass(name);
        if (c == null) {
            try {
                c = parent != null ? parent.loadClass(name, false) : loadFromBootclasspath(name);
            } catch (ClassNotFoundException notThere) {
                c = findClass(name);
            }
        }
        if (resolve) {
            resolveClass(c);
        }
        return c;
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        throw new ClassNotFoundException(name);
    }

    protected final Class<?> defineClass(String name, byte[] bytes, int offset, int length) {
        return defineClass(name, bytes, offset, length, null);
    }

    protected final Class<?> defineClass(String name, byte[] bytes, int offset, int length,
            ProtectionDomain domain) {
        if (name != null && this != systemLoader) {
            String dotted = name.replace('/', '.');
            synchronized (this) {
                if (byName != null && byName.containsKey(dotted)) {
                    throw new LinkageError("duplicate class definition: " + dotted);
                }
            }
        }
        Class<?> c = domain == null ? defineClassNative(name, bytes, offset, length)
                : defineClassNativePD(name, bytes, offset, length, domain);
        // The system loader's classes are in the VM's class table, which keeps them (and
        // refuses a name twice).
        if (this != systemLoader) {
            remember(c);
        }
        return c;
    }

    /** @deprecated the name is not checked; use defineClass(String, byte[], int, int). */
    protected final Class<?> defineClass(byte[] bytes, int offset, int length) {
        return defineClass(null, bytes, offset, length, null);
    }

    protected final void setSigners(Class<?> c, Object[] signers) {
        nativeSetSigners(c, signers);
    }

    // One loader defines a name once: a second definition is refused before it is kept.
    private synchronized void remember(Class<?> c) {
        String name = c.getName();
        if (byName == null) {
            byName = new Hashtable<String, Class<?>>();
        }
        if (byName.containsKey(name)) {
            throw new LinkageError("duplicate class definition: " + name);
        }
        byName.put(name, c);
        if (classesData == null) {
            classesData = new Class<?>[8];
        } else if (classesCount == classesData.length) {
            Class<?>[] larger = new Class<?>[classesCount * 2];
            System.arraycopy(classesData, 0, larger, 0, classesCount);
            classesData = larger;
        }
        classesData[classesCount++] = c;
    }

    protected final native void resolveClass(Class<?> c);

    /** A class this loader defined, by binary name ('/' or '.' separated); the VM calls it too. */
    protected Class<?> findLoadedClass(String name) {
        String dotted = name.replace('/', '.');
        synchronized (this) {
            return byName == null ? null : byName.get(dotted);
        }
    }

    /** The VM's entry for loads through this loader: the initialise flag is applied by the VM. */
    final Class<?> handleLoadClass(String name, boolean initialize) throws ClassNotFoundException {
        return loadClass(name.replace('/', '.'), false);
    }

    /** The VM's entry for pushed loaders: only what this loader finds itself. */
    final Class<?> handleLoadClassNoSystem(String name) throws ClassNotFoundException {
        String dotted = name.replace('/', '.');
        Class<?> c = findLoadedClass(dotted);
        return c != null ? c : findClass(dotted);
    }

    final synchronized Class<?> findArrayClass(String name) {
        return arrayClasses == null || name == null ? null : arrayClasses.get(name);
    }

    final synchronized void insertArrayClass(String name, Class<?> c) {
        if (name == null || c == null) {
            return;
        }
        if (arrayClasses == null) {
            arrayClasses = new Hashtable<String, Class<?>>();
        }
        arrayClasses.put(name, c);
    }

    final synchronized Object setSpecific(Object key, Object value) {
        if (specific == null) {
            specific = new Hashtable<Object, Object>();
        }
        return value == null ? specific.remove(key) : specific.put(key, value);
    }

    final synchronized Object getSpecific(Object key) {
        return specific == null ? null : specific.get(key);
    }

    public InputStream getResourceAsStream(String name) {
        if (parent != null) {
            return parent.getResourceAsStream(name);
        }
        return getSystemResourceAsStream(name);
    }

    public URL getResource(String name) {
        URL url = parent != null ? parent.getResource(name) : null;
        return url != null ? url : findResource(name);
    }

    protected URL findResource(String name) {
        return null;
    }

    public static native InputStream getSystemResourceAsStream(String name);

    private native void addClassLoader();

    private native Class<?> defineClassNative(String name, byte[] bytes, int offset, int length);

    private native Class<?> defineClassNativePD(String name, byte[] bytes, int offset, int length,
            ProtectionDomain domain);

    private native void nativeSetSigners(Class<?> c, Object[] signers);

    static native Class<?> forNameNative(String name, boolean initialize, ClassLoader loader)
            throws ClassNotFoundException;

    static native Class<?> loadFromBootclasspath(String name) throws ClassNotFoundException;

    /** Lays the class out without linking it. */
    final native void finishClass(Class<?> c);

    /** A class of the class path already loaded, by binary name, or null; loads nothing. */
    protected final native Class<?> findLoadedSystemClass(String name);
}
