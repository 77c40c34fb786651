/*
 * Class loaders. Classes found on the class path have no loader object: the VM loads them
 * itself, so the system class loader is null. The VM calls the handle* methods, findLoadedClass,
 * findArrayClass, insertArrayClass, getResourceAsStream and the specific-data pair by name.
 */
package java.lang;

import java.io.InputStream;
import java.util.Hashtable;

public abstract class ClassLoader {
    /** Classes defined by this loader; the collector keeps them alive through it. */
    private int classesCount;
    private Class<?>[] classesData;
    private final ClassLoader parent;
    private Hashtable<Object, Object> specific;
    private Hashtable<String, Class<?>> arrayClasses;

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

    static ClassLoader getTheSystemClassLoader() {
        return null;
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
        Class<?> c = defineClassNative(name, bytes, offset, length);
        remember(c);
        return c;
    }

    private synchronized void remember(Class<?> c) {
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
            for (int i = 0; i < classesCount; i++) {
                if (classesData[i].getName().equals(dotted)) {
                    return classesData[i];
                }
            }
        }
        return null;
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

    public static native InputStream getSystemResourceAsStream(String name);

    private native void addClassLoader();

    private native Class<?> defineClassNative(String name, byte[] bytes, int offset, int length);

    static native Class<?> loadFromBootclasspath(String name) throws ClassNotFoundException;

    /** Lays the class out without linking it. */
    final native void finishClass(Class<?> c);

    /** A class of the class path already loaded, by binary name, or null; loads nothing. */
    protected final native Class<?> findLoadedSystemClass(String name);
}
