/*
 * The system: standard streams, properties, time and array copy. The VM runs initializeSystem
 * once the core classes and preallocated exceptions exist, and bootstrapComplete at the end of
 * start-up; it writes in, out and err through their slots, so they stay in this order and type.
 */
package java.lang;

import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.InputStream;
import java.io.PrintStream;
import java.util.Hashtable;
import java.util.Properties;

public final class System {
    public static final InputStream in = null;
    public static final PrintStream out = null;
    public static final PrintStream err = null;
    private static Properties properties;
    private static boolean booted;
    private static volatile SecurityManager security;
    /** The properties as the VM made them, copied before the program first changes or sees the table. */
    private static Properties vmProperties;

    private System() {
    }

    /** First Java code of the VM's start-up: properties, standard streams, the runtime. */
    static void initializeSystem() {
        Properties p = new Properties();
        initializeProperties(p);
        properties = p;
        setInNative(new FileInputStream(FileDescriptor.in));
        setOutNative(new PrintStream(new FileOutputStream(FileDescriptor.out)));
        setErrNative(new PrintStream(new FileOutputStream(FileDescriptor.err)));
        Runtime.initializeSystem();
    }

    /** Last step of the VM's start-up, before the main class runs. */
    static void bootstrapComplete() {
        booted = true;
    }

    static boolean isBooted() {
        return booted;
    }

    public static void exit(int status) {
        Runtime.getRuntime().exit(status);
    }

    /** The terminal the VM runs on, or null when standard input or output is not a terminal. */
    public static java.io.Console console() {
        return norq.io.ConsoleAccess.console();
    }

    public static void gc() {
        Runtime.getRuntime().gc();
    }

    public static void runFinalization() {
        Runtime.getRuntime().runFinalization();
    }

    /** @deprecated finalizers at exit may run while other threads use the objects */
    public static void runFinalizersOnExit(boolean value) {
        Runtime.runFinalizersOnExit(value);
    }

    public static SecurityManager getSecurityManager() {
        return security;
    }

    /** Installs a security manager; replacing one needs its permission. */
    public static synchronized void setSecurityManager(SecurityManager manager) {
        SecurityManager current = security;
        if (current != null) {
            SecurityChecks.setSecurityManager(current);
        }
        security = manager;
    }

    /** The channel inherited from the process that started the VM: there is none here. */
    public static java.nio.channels.Channel inheritedChannel() throws java.io.IOException {
        return null;
    }

    public static void setIn(InputStream stream) {
        checkIO();
        setInNative(stream);
    }

    public static void setOut(PrintStream stream) {
        checkIO();
        setOutNative(stream);
    }

    public static void setErr(PrintStream stream) {
        checkIO();
        setErrNative(stream);
    }

    private static void checkIO() {
        SecurityManager current = security;
        if (current != null) {
            SecurityChecks.setIO(current);
        }
    }

    private static native void setInNative(InputStream stream);

    private static native void setOutNative(PrintStream stream);

    private static native void setErrNative(PrintStream stream);

    public static native long currentTimeMillis();

    public static native long nanoTime();

    public static native void arraycopy(Object src, int srcPos, Object dest, int destPos,
            int length);

    public static native int identityHashCode(Object object);

    private static native void initializeProperties(Hashtable<Object, Object> table);

    public static Properties getProperties() {
        SecurityManager current = security;
        if (current != null) {
            current.checkPropertiesAccess();
        }
        keepVMProperties();
        return properties;
    }

    /** Replaces the properties; null starts them again from the VM's own. */
    public static void setProperties(Properties replacement) {
        SecurityManager current = security;
        if (current != null) {
            current.checkPropertiesAccess();
        }
        keepVMProperties();
        if (replacement == null) {
            replacement = new Properties();
            replacement.putAll(vmProperties);
        }
        properties = replacement;
    }

    private static synchronized void keepVMProperties() {
        if (vmProperties == null) {
            vmProperties = new Properties();
            vmProperties.putAll(properties);
        }
    }

    public static String getProperty(String key) {
        return getProperty(key, null);
    }

    public static String getProperty(String key, String defaultValue) {
        checkKey(key);
        SecurityManager current = security;
        if (current != null) {
            current.checkPropertyAccess(key);
        }
        return properties.getProperty(key, defaultValue);
    }

    public static String setProperty(String key, String value) {
        checkKey(key);
        SecurityManager current = security;
        if (current != null) {
            SecurityChecks.writeProperty(current, key);
        }
        keepVMProperties();
        return (String) properties.setProperty(key, value);
    }

    /** Removes a property; returns its value, or null when it had none. */
    public static String clearProperty(String key) {
        checkKey(key);
        SecurityManager current = security;
        if (current != null) {
            SecurityChecks.writeProperty(current, key);
        }
        keepVMProperties();
        return (String) properties.remove(key);
    }

    /** A property read for the library itself: no security manager is asked. */
    static String internalProperty(String key) {
        return properties.getProperty(key);
    }

    private static void checkKey(String key) {
        if (key == null) {
            throw new NullPointerException("key can't be null");
        }
        if (key.length() == 0) {
            throw new IllegalArgumentException("key can't be empty");
        }
    }

    public static String getenv(String name) {
        SecurityManager current = security;
        if (current != null) {
            SecurityChecks.getenv(current, name);
        }
        return getenvNative(name);
    }

    private static native String getenvNative(String name);

    /** The process environment as an unmodifiable map of names to values. */
    public static java.util.Map<String, String> getenv() {
        java.util.Map<String, String> environment = new java.util.HashMap<String, String>();
        for (int i = 0;; i++) {
            String entry = getEnvByIndex(i);
            if (entry == null) {
                break;
            }
            int equals = entry.indexOf('=');
            if (equals > 0) {
                environment.put(entry.substring(0, equals), entry.substring(equals + 1));
            }
        }
        return java.util.Collections.unmodifiableMap(environment);
    }

    /** The index-th entry "name=value" of the process environment; null past either end. */
    public static native String getEnvByIndex(int index);

    public static native String mapLibraryName(String name);

    public static void load(String filename) {
        Runtime.getRuntime().load0(filename, norq.lang.VMSupport.getCallingClassLoader());
    }

    public static void loadLibrary(String name) {
        Runtime.getRuntime().loadLibrary0(name, norq.lang.VMSupport.getCallingClassLoader());
    }
}
