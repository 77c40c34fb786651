/* A program's own class loader: defines classes from bytes handed to it. */
package zt;

public class Definer extends ClassLoader {
    private final String label;

    public Definer(String label) {
        super(null);
        this.label = label;
    }

    public Class<?> define(String name, byte[] bytes, int offset, int length) {
        return defineClass(name, bytes, offset, length);
    }

    public Class<?> defineAndResolve(String name, byte[] bytes) {
        Class<?> c = defineClass(name, bytes, 0, bytes.length);
        resolveClass(c);
        return c;
    }

    public Class<?> loadedSystemClass(String name) {
        return findLoadedSystemClass(name);
    }

    public String toString() {
        return label;
    }

    public static Definer make(String label) {
        return new Definer(label);
    }

    // 1 NullPointerException, 2 ArrayIndexOutOfBoundsException, 0 accepted.
    public static int defineRange(boolean nullBytes, int offset, int length, byte[] good) {
        Definer d = new Definer("range");
        try {
            d.define("zt.Target", nullBytes ? null : good, offset, length);
            return 0;
        } catch (NullPointerException e) {
            return 1;
        } catch (ArrayIndexOutOfBoundsException e) {
            return 2;
        }
    }

    public static Class<?> defineWithDomain(String name, byte[] bytes) {
        return new Definer("domain").defineClass(name, bytes, 0, bytes.length,
                new java.security.ProtectionDomain(null, null));
    }

    public void signers(Class<?> c, Object[] signers) {
        setSigners(c, signers);
    }

    public static void signersOfNull() {
        new Definer("null").setSigners(null, new Object[0]);
    }

    public static void resolveNull() {
        new Definer("null").resolveClass(null);
    }
}
