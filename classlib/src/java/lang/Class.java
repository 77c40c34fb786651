/*
 * A Class object is the VM's own class record: this class may declare no instance fields.
 * Everything about a class is asked of the VM through natives.
 */
package java.lang;

import java.security.ProtectionDomain;

public final class Class<T> implements java.io.Serializable {
    /** The protection domain shared by every class that has none of its own. */
    private static ProtectionDomain systemDomain;

    private Class() {
    }

    public static Class<?> forName(String name) throws ClassNotFoundException {
        return forNameNative(name, true, getCallingClassLoader());
    }

    public static Class<?> forName(String name, boolean initialize, ClassLoader loader)
            throws ClassNotFoundException {
        return forNameNative(name, initialize, loader);
    }

    static native Class<?> forNameNative(String name, boolean initialize, ClassLoader loader)
            throws ClassNotFoundException;

    private static native ClassLoader getCallingClassLoader();

    static native Class<?> getPrimitiveClass(String name);

    public native T newInstance() throws InstantiationException, IllegalAccessException;

    public native boolean isInstance(Object object);

    public native boolean isAssignableFrom(Class<?> other);

    public native boolean isInterface();

    public native boolean isArray();

    public native boolean isPrimitive();

    public native String getName();

    public T cast(Object object) {
        if (object != null && !isInstance(object)) {
            throw new ClassCastException("Cannot cast " + object.getClass().getName() + " to "
                    + getName());
        }
        return (T) object;
    }

    public native int getModifiers();

    public ClassLoader getClassLoader() {
        return nativeGetClassLoader();
    }

    private native ClassLoader nativeGetClassLoader();

    public native Class<? super T> getSuperclass();

    public native Class<?>[] getInterfaces();

    public native Class<?> getComponentType();

    public ProtectionDomain getProtectionDomain() {
        return getProtectionDomainNative();
    }

    private native ProtectionDomain getProtectionDomainNative();

    native void setProtectionDomain(ProtectionDomain domain);

    /** Called by the VM when a class without a protection domain is asked for one. */
    private void createProtectionDomain() {
        ProtectionDomain domain = systemDomain;
        if (domain == null) {
            domain = new ProtectionDomain(null);
            systemDomain = domain;
        }
        setProtectionDomain(domain);
    }

    public String toString() {
        if (isPrimitive()) {
            return getName();
        }
        return (isInterface() ? "interface " : "class ") + getName();
    }
}
