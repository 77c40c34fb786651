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
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Hashtable;
import java.util.Vector;

public abstract class ClassLoader {
    /** Classes defined by this loader; the collector keeps them alive through it. */
    private int classesCount;
    private Class<?>[] classesData;
    private final ClassLoader parent;
    private Hashtable<Object, Object> specific;
    private Hashtable<String, Class<?>> arrayClasses;
    /** classesData by binary name. */
    private Hashtable<String, Class<?>> byName;
    /** Assertion settings, made from the command line's on first use (under assertionLock). */
    private final Object assertionLock = new Object();
    private boolean defaultAssertionStatus;
    private Hashtable<String, Boolean> packageAssertionStatus;
    private Hashtable<String, Boolean> classAssertionStatus;
    /** Packages this loader defined, by name; guarded by the loader. */
    HashMap<String, Package> packages;
    /** The domain of the classes this loader defines without one; made on first use. */
    private ProtectionDomain defaultDomain;

    protected ClassLoader() {
        this(getSystemClassLoader());
    }

    protected ClassLoader(ClassLoader parent) {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkCreateClassLoader();
        }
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

    /** The resource getResource finds, opened; null when there is none or it cannot be read. */
    public InputStream getResourceAsStream(String name) {
        URL url = getResource(name);
        try {
            return url == null ? null : url.openStream();
        } catch (java.io.IOException e) {
            return null;
        }
    }

    /**
     * The parent's resource, else this loader's own. Without a parent the loader's parent is
     * the boot class path with the embedded archives, as for classes.
     */
    public URL getResource(String name) {
        URL url = parent != null ? parent.getResource(name) : ClassLoaderSupport.bootResource(name);
        return url != null ? url : findResource(name);
    }

    /** The parent's resources of that name (the boot class path's without a parent), then this loader's. */
    public Enumeration<URL> getResources(String name) throws java.io.IOException {
        return ClassLoaderSupport.resources(this, parent, name);
    }

    protected URL findResource(String name) {
        return null;
    }

    protected Enumeration<URL> findResources(String name) throws java.io.IOException {
        return new Vector<URL>().elements();
    }

    public static native InputStream getSystemResourceAsStream(String name);

    // ---- Assertion statuses ---------------------------------------------------------------
    // A class's status is fixed when it is initialised: its class setting, else the setting of
    // its package or the nearest enclosing package, else the default. Each loader starts from
    // the command line's switches (the last one for a name wins); classes without a loader
    // object answer from the system loader's settings, boot classes from the switches with the
    // system default of -esa and -dsa.

    private static String[] switchNames;      // "" for the unnamed package; null until read
    private static boolean[] switchEnabled;
    private static boolean[] switchPackage;
    private static boolean switchDefault;     // -ea, -da
    private static boolean switchSystem;      // -esa, -dsa

    private static native String[] assertionOptions();

    private static synchronized void readSwitches() {
        if (switchNames != null) {
            return;
        }
        String[] options = assertionOptions();
        String[] names = new String[options.length];
        boolean[] enabled = new boolean[options.length];
        boolean[] packages = new boolean[options.length];
        int n = 0;
        for (int i = 0; i < options.length; i++) {
            String option = options[i];
            int colon = option.indexOf(':');
            String kind = colon < 0 ? option : option.substring(0, colon);
            boolean on = kind.equals("ea") || kind.equals("enableassertions") || kind.equals("esa")
                    || kind.equals("enablesystemassertions");
            if (kind.equals("esa") || kind.equals("enablesystemassertions") || kind.equals("dsa")
                    || kind.equals("disablesystemassertions")) {
                switchSystem = on;
                continue;
            }
            String name = colon < 0 ? "" : option.substring(colon + 1);
            if (name.length() == 0) {
                switchDefault = on;
                continue;
            }
            packages[n] = name.endsWith("...");
            names[n] = packages[n] ? name.substring(0, name.length() - 3) : name;
            enabled[n++] = on;
        }
        switchEnabled = enabled;
        switchPackage = packages;
        String[] kept = new String[n];
        System.arraycopy(names, 0, kept, 0, n);
        switchNames = kept;
    }

    /** The status of a boot class: the switches, with the system default. */
    static boolean systemAssertionStatus(String className) {
        readSwitches();
        Hashtable<String, Boolean> packages = new Hashtable<String, Boolean>();
        Hashtable<String, Boolean> classes = new Hashtable<String, Boolean>();
        putSwitches(packages, classes);
        return assertionStatus(className, classes, packages, switchSystem);
    }

    private static void putSwitches(Hashtable<String, Boolean> packages, Hashtable<String, Boolean> classes) {
        for (int i = 0; i < switchNames.length; i++) {
            (switchPackage[i] ? packages : classes).put(switchNames[i], Boolean.valueOf(switchEnabled[i]));
        }
    }

    private static boolean assertionStatus(String className, Hashtable<String, Boolean> classes,
            Hashtable<String, Boolean> packages, boolean fallback) {
        Boolean status = classes.get(className);
        if (status != null) {
            return status.booleanValue();
        }
        // The unnamed package ("") is no enclosing package of the named ones.
        int dot = className.lastIndexOf('.');
        String name = dot < 0 ? "" : className.substring(0, dot);
        while (true) {
            status = packages.get(name);
            if (status != null) {
                return status.booleanValue();
            }
            dot = name.lastIndexOf('.');
            if (dot < 0) {
                return fallback;
            }
            name = name.substring(0, dot);
        }
    }

    // Under assertionLock: the settings, from the switches the first time.
    private void initAssertionStatus() {
        if (classAssertionStatus != null) {
            return;
        }
        readSwitches();
        packageAssertionStatus = new Hashtable<String, Boolean>();
        classAssertionStatus = new Hashtable<String, Boolean>();
        putSwitches(packageAssertionStatus, classAssertionStatus);
        defaultAssertionStatus = switchDefault;
    }

    boolean desiredAssertionStatus(String className) {
        synchronized (assertionLock) {
            initAssertionStatus();
            return assertionStatus(className, classAssertionStatus, packageAssertionStatus, defaultAssertionStatus);
        }
    }

    public void setDefaultAssertionStatus(boolean enabled) {
        synchronized (assertionLock) {
            initAssertionStatus();
            defaultAssertionStatus = enabled;
        }
    }

    /** null names the unnamed package; the setting covers the package's subpackages too. */
    public void setPackageAssertionStatus(String packageName, boolean enabled) {
        synchronized (assertionLock) {
            initAssertionStatus();
            packageAssertionStatus.put(packageName == null ? "" : packageName, Boolean.valueOf(enabled));
        }
    }

    /** For a top-level class; its nested classes follow it. */
    public void setClassAssertionStatus(String className, boolean enabled) {
        synchronized (assertionLock) {
            initAssertionStatus();
            classAssertionStatus.put(className, Boolean.valueOf(enabled));
        }
    }

    /** Default off, every package and class setting gone, the command line's included. */
    public void clearAssertionStatus() {
        synchronized (assertionLock) {
            packageAssertionStatus = new Hashtable<String, Boolean>();
            classAssertionStatus = new Hashtable<String, Boolean>();
            defaultAssertionStatus = false;
        }
    }

    public static URL getSystemResource(String name) {
        Vector<URL> found = norq.lang.ClassPathResources.find(name, true);
        return found.isEmpty() ? null : found.elementAt(0);
    }

    public static Enumeration<URL> getSystemResources(String name) throws java.io.IOException {
        return norq.lang.ClassPathResources.find(name, false).elements();
    }

    protected final Class<?> findSystemClass(String name) throws ClassNotFoundException {
        return getSystemClassLoader().loadClass(name);
    }

    /**
     * The bytes from the buffer's position to its limit, defined as a class; a buffer without
     * an array is read to its limit, one with an array keeps its position.
     */
    protected final Class<?> defineClass(String name, java.nio.ByteBuffer bytes, ProtectionDomain domain) {
        if (bytes.hasArray()) {
            return defineClass(name, bytes.array(), bytes.arrayOffset() + bytes.position(), bytes.remaining(), domain);
        }
        byte[] copy = ClassLoaderSupport.remaining(bytes);
        return defineClass(name, copy, 0, copy.length, domain);
    }

    /** The absolute path of a native library this loader knows, or null for the usual search. */
    protected String findLibrary(String libname) {
        return null;
    }

    protected Package definePackage(String name, String specTitle, String specVersion, String specVendor,
            String implTitle, String implVersion, String implVendor, URL sealBase) throws IllegalArgumentException {
        return ClassLoaderSupport.definePackage(this, name, specTitle, specVersion, specVendor, implTitle,
                implVersion, implVendor, sealBase);
    }

    /** The package of that name this loader or an ancestor has defined, or null. */
    protected Package getPackage(String name) {
        return ClassLoaderSupport.getPackage(this, parent, name);
    }

    protected Package[] getPackages() {
        return ClassLoaderSupport.getPackages(this, parent);
    }

    /**
     * The domain of a class of this loader that was defined without one: no code location and no
     * permissions of its own, so the Policy decides what it holds.
     */
    ProtectionDomain defaultDomain() {
        synchronized (ClassLoader.class) {
            if (defaultDomain == null) {
                java.security.CodeSource nowhere = new java.security.CodeSource(null,
                        (java.security.cert.Certificate[]) null);
                defaultDomain = new ProtectionDomain(nowhere, null, this, null);
            }
            return defaultDomain;
        }
    }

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
