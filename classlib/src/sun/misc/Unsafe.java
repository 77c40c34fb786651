/*
 * Field access by byte offset and compare-and-swap for the concurrency classes. Offsets come
 * from objectFieldOffset or arrayBaseOffset + index * arrayIndexScale; the object is never
 * null. Only classes of the boot loader may have the instance.
 */
package sun.misc;

import java.lang.reflect.Field;
import java.lang.reflect.Method;

import norq.lang.VMSupport;

public final class Unsafe {
    private static final Unsafe theUnsafe = new Unsafe();

    private Unsafe() {
    }

    private static Method inBootClassPath; // Class.nativeInBootclasspath, found on first use

    /** Class-path classes have no loader here either: the caller must come from the boot class path. */
    public static Unsafe getUnsafe() {
        Class<?> caller = VMSupport.getCallingClass(1);
        if (caller == null || VMSupport.getClassLoader(caller) != null || !isBootClass(caller)) {
            throw new SecurityException("Unsafe");
        }
        return theUnsafe;
    }

    private static boolean isBootClass(Class<?> c) {
        try {
            Method check = inBootClassPath;
            if (check == null) {
                check = Class.class.getDeclaredMethod("nativeInBootclasspath");
                norq.lang.VMSupport.setAccessible(check, true);
                inBootClassPath = check;
            }
            return ((Boolean) check.invoke(c)).booleanValue();
        } catch (Exception e) {
            return false;
        }
    }

    /** 0 for a static field. */
    public native long objectFieldOffset(Field field);

    /** 0 for a class that is not an array class. */
    public native int arrayBaseOffset(Class<?> arrayClass);

    public native int arrayIndexScale(Class<?> arrayClass);

    public native int getIntVolatile(Object o, long offset);

    public native void putIntVolatile(Object o, long offset, int x);

    public native void putOrderedInt(Object o, long offset, int x);

    public native long getLong(Object o, long offset);

    public native long getLongVolatile(Object o, long offset);

    public native void putLong(Object o, long offset, long x);

    public native void putLongVolatile(Object o, long offset, long x);

    public native void putOrderedLong(Object o, long offset, long x);

    public native Object getObject(Object o, long offset);

    public native Object getObjectVolatile(Object o, long offset);

    public native void putObject(Object o, long offset, Object x);

    public native void putObjectVolatile(Object o, long offset, Object x);

    public native void putOrderedObject(Object o, long offset, Object x);

    public native boolean compareAndSwapInt(Object o, long offset, int expected, int x);

    public native boolean compareAndSwapLong(Object o, long offset, long expected, long x);

    public native boolean compareAndSwapObject(Object o, long offset, Object expected, Object x);
}
