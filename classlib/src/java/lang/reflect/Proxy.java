/*
 * Dynamic proxy classes. A proxy class is generated here as a version-50 class file: a final
 * subclass of Proxy implementing the interfaces, whose methods box their arguments and call
 * dispatch with the method's index; dispatch calls the handler, passes the declared exceptions
 * and wraps undeclared checked ones. The VM defines the bytes and marks the class as a proxy.
 */
package java.lang.reflect;

import java.util.Hashtable;

public class Proxy implements java.io.Serializable {
    private static final long serialVersionUID = -2222568056686623797L;
    protected InvocationHandler h;

    /** Proxy classes by loader and interface names. */
    private static final Hashtable<String, Class<?>> classes = new Hashtable<String, Class<?>>();
    /** The proxied methods of each proxy class, by the index its methods pass. */
    private static final Hashtable<Class<?>, Method[]> methods = new Hashtable<Class<?>, Method[]>();
    private static int nextNumber;

    private Proxy() {
    }

    protected Proxy(InvocationHandler h) {
        this.h = h;
    }

    public static synchronized Class<?> getProxyClass(ClassLoader loader, Class<?>... interfaces)
            throws IllegalArgumentException {
        StringBuilder key = new StringBuilder();
        key.append(loader == null ? 0 : System.identityHashCode(loader)).append(';');
        String packageName = null;
        for (int i = 0; i < interfaces.length; i++) {
            Class<?> c = interfaces[i];
            if (!c.isInterface()) {
                throw new IllegalArgumentException(c.getName() + " is not an interface");
            }
            for (int j = 0; j < i; j++) {
                if (interfaces[j] == c) {
                    throw new IllegalArgumentException("repeated interface: " + c.getName());
                }
            }
            if (!Modifier.isPublic(c.getModifiers())) {
                String name = c.getName();
                String own = name.substring(0, name.lastIndexOf('.') + 1);
                if (packageName != null && !packageName.equals(own)) {
                    throw new IllegalArgumentException("non-public interfaces from different packages");
                }
                packageName = own;
            }
            key.append(c.getName()).append(';');
        }
        Class<?> known = classes.get(key.toString());
        if (known != null) {
            return known;
        }
        Method[] proxied = collectMethods(interfaces);
        String name = (packageName != null ? packageName : "") + "$Proxy" + nextNumber++;
        byte[] bytes = new ProxyClassWriter(name.replace('.', '/'), interfaces, proxied).toByteArray();
        Class<?> c = defineClassNative(loader, name, bytes);
        methods.put(c, proxied);
        classes.put(key.toString(), c);
        return c;
    }

    public static Object newProxyInstance(ClassLoader loader, Class<?>[] interfaces, InvocationHandler h)
            throws IllegalArgumentException {
        if (h == null) {
            throw new NullPointerException();
        }
        Class<?> c = getProxyClass(loader, interfaces);
        try {
            return c.getConstructor(new Class<?>[] {InvocationHandler.class}).newInstance(new Object[] {h});
        } catch (Exception e) {
            throw new InternalError(e.toString());
        }
    }

    public static boolean isProxyClass(Class<?> cl) {
        if (cl == null) {
            throw new NullPointerException();
        }
        return isProxyClassNative(cl);
    }

    public static InvocationHandler getInvocationHandler(Object proxy) throws IllegalArgumentException {
        if (proxy == null || !isProxyClass(proxy.getClass())) {
            throw new IllegalArgumentException("not a proxy instance");
        }
        return ((Proxy) proxy).h;
    }

    // equals, hashCode and toString of Object first, then each interface's methods once by
    // name and parameter types, the first interface's method winning.
    private static Method[] collectMethods(Class<?>[] interfaces) {
        Method[] found = new Method[16];
        int count = 0;
        try {
            found[count++] = Object.class.getMethod("equals", new Class<?>[] {Object.class});
            found[count++] = Object.class.getMethod("hashCode", new Class<?>[0]);
            found[count++] = Object.class.getMethod("toString", new Class<?>[0]);
        } catch (NoSuchMethodException e) {
            throw new InternalError(e.toString());
        }
        for (int i = 0; i < interfaces.length; i++) {
            Method[] own = interfaces[i].getMethods();
            for (int k = 0; k < own.length; k++) {
                Method m = own[k];
                if (Modifier.isStatic(m.getModifiers()) || indexOf(found, count, m) >= 0) {
                    continue;
                }
                if (count == found.length) {
                    Method[] larger = new Method[count * 2];
                    System.arraycopy(found, 0, larger, 0, count);
                    found = larger;
                }
                found[count++] = m;
            }
        }
        Method[] result = new Method[count];
        System.arraycopy(found, 0, result, 0, count);
        return result;
    }

    private static int indexOf(Method[] found, int count, Method m) {
        for (int i = 0; i < count; i++) {
            if (found[i].getName().equals(m.getName())
                    && sameTypes(found[i].getParameterTypes(), m.getParameterTypes())) {
                return i;
            }
        }
        return -1;
    }

    private static boolean sameTypes(Class<?>[] a, Class<?>[] b) {
        if (a.length != b.length) {
            return false;
        }
        for (int i = 0; i < a.length; i++) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }

    /**
     * Called by every method of a proxy class: the handler's answer, or what it threw when the
     * method may throw it; other checked exceptions arrive in UndeclaredThrowableException.
     */
    protected static Object dispatch(Proxy proxy, int index, Object[] args) throws Throwable {
        Method method = methods.get(proxy.getClass())[index];
        try {
            return proxy.h.invoke(proxy, method, args);
        } catch (RuntimeException e) {
            throw e;
        } catch (Error e) {
            throw e;
        } catch (Throwable t) {
            Class<?>[] declared = method.getExceptionTypes();
            for (int i = 0; i < declared.length; i++) {
                if (declared[i].isInstance(t)) {
                    throw t;
                }
            }
            throw new UndeclaredThrowableException(t);
        }
    }

    // Boxing of arguments and unboxing of results for the generated methods. A null or
    // mismatched result of a primitive method fails as a cast or a null dereference would.

    protected static Object box(int value) {
        return Integer.valueOf(value);
    }

    protected static Object box(long value) {
        return Long.valueOf(value);
    }

    protected static Object box(float value) {
        return new Float(value);
    }

    protected static Object box(double value) {
        return new Double(value);
    }

    protected static Object box(boolean value) {
        return Boolean.valueOf(value);
    }

    protected static Object box(byte value) {
        return Byte.valueOf(value);
    }

    protected static Object box(char value) {
        return Character.valueOf(value);
    }

    protected static Object box(short value) {
        return Short.valueOf(value);
    }

    protected static int unboxI(Object value) {
        return ((Integer) value).intValue();
    }

    protected static long unboxJ(Object value) {
        return ((Long) value).longValue();
    }

    protected static float unboxF(Object value) {
        return ((Float) value).floatValue();
    }

    protected static double unboxD(Object value) {
        return ((Double) value).doubleValue();
    }

    protected static boolean unboxZ(Object value) {
        return ((Boolean) value).booleanValue();
    }

    protected static byte unboxB(Object value) {
        return ((Byte) value).byteValue();
    }

    protected static char unboxC(Object value) {
        return ((Character) value).charValue();
    }

    protected static short unboxS(Object value) {
        return ((Short) value).shortValue();
    }

    private static native Class<?> defineClassNative(ClassLoader loader, String name, byte[] bytes);

    private static native boolean isProxyClassNative(Class<?> cl);
}
