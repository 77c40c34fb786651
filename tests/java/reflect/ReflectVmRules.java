// expected: vm
// What this VM's reflection does by its own rules: the exception messages (also of Method.invoke's
// widening conversions), the order of the member lists, the cached lists, Array stores of null
// and of typed values into reference arrays, the Class checks, and the protection domains of the
// stack.
import java.lang.reflect.Array;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.security.AccessController;
import java.security.PrivilegedAction;

public class ReflectVmRules {
    public interface Constants {
        int FIRST = 1;
    }

    public static class Base {
        public int baseField;

        public static void make() {
        }

        public void greet() {
        }
    }

    public static class Sub extends Base implements Constants {
        public int subField;

        public void greet() {
        }

        public void own() {
        }
    }

    public static class Thrower {
        public static void boom() {
            throw new IllegalStateException("boom");
        }
    }

    public static short shortOf(short s) {
        return s;
    }

    public static long longOf(long l) {
        return l;
    }

    public static float floatOf(float f) {
        return f;
    }

    public static double doubleOf(double d) {
        return d;
    }

    interface Attempt {
        Object run() throws Throwable;
    }

    static void attempt(String what, Attempt body) {
        try {
            System.out.println(what + ": " + body.run());
        } catch (Throwable e) {
            System.out.println(what + ": " + e.getClass().getName() + " \"" + e.getMessage() + "\"");
        }
    }

    static Method method(String name, Class<?> type) throws Exception {
        return ReflectVmRules.class.getMethod(name, type);
    }

    static Object domains() throws Exception {
        Method m = AccessController.class.getDeclaredMethod("getStackProtectionDomains", Thread.class);
        m.setAccessible(true);
        Object[] entries = (Object[]) m.invoke(null, (Object) null);
        int filled = 0;
        for (int i = 0; i < entries.length; i++) {
            if (entries[i] != null) {
                filled++;
            }
        }
        return entries.length + " entries, " + filled + " filled";
    }

    static Object depth(int n) throws Exception {
        return n == 0 ? domains() : depth(n - 1);
    }

    public static void main(String[] args) throws Exception {
        attempt("target exception", new Attempt() { public Object run() throws Throwable {
            try {
                return Thrower.class.getMethod("boom").invoke(null);
            } catch (java.lang.reflect.InvocationTargetException e) {
                return e.getMessage() + " / " + e.getCause().getMessage();
            } } });
        attempt("private method", new Attempt() { public Object run() throws Throwable {
            return Locked.class.getDeclaredMethod("hidden").invoke(Locked.make()); } });
        attempt("private field", new Attempt() { public Object run() throws Throwable {
            return Locked.class.getDeclaredField("secret").get(Locked.make()); } });
        attempt("private constructor", new Attempt() { public Object run() throws Throwable {
            return Locked.class.getDeclaredConstructor(int.class).newInstance(1); } });
        attempt("missing field", new Attempt() { public Object run() throws Throwable {
            return Sub.class.getField("nope"); } });
        attempt("missing declared field", new Attempt() { public Object run() throws Throwable {
            return Sub.class.getDeclaredField("baseField"); } });
        attempt("missing method", new Attempt() { public Object run() throws Throwable {
            return Sub.class.getMethod("nope"); } });
        attempt("missing constructor", new Attempt() { public Object run() throws Throwable {
            return Sub.class.getConstructor(int.class); } });
        attempt("null parameter type", new Attempt() { public Object run() throws Throwable {
            return Sub.class.getMethod("greet", new Class<?>[] {null}); } });

        // Method.invoke's arguments: the widening primitive conversions only.
        attempt("char to short", new Attempt() { public Object run() throws Throwable {
            return method("shortOf", short.class).invoke(null, Character.valueOf('A')); } });
        attempt("double to long", new Attempt() { public Object run() throws Throwable {
            return method("longOf", long.class).invoke(null, Double.valueOf(-2.9)); } });
        attempt("float to long", new Attempt() { public Object run() throws Throwable {
            return method("longOf", long.class).invoke(null, Float.valueOf(7.8f)); } });
        attempt("long to float", new Attempt() { public Object run() throws Throwable {
            return method("floatOf", float.class).invoke(null, Long.valueOf(3)); } });
        attempt("long to double", new Attempt() { public Object run() throws Throwable {
            return method("doubleOf", double.class).invoke(null, Long.valueOf(3)); } });
        attempt("int to double", new Attempt() { public Object run() throws Throwable {
            return method("doubleOf", double.class).invoke(null, Integer.valueOf(3)); } });

        // Arrays.
        attempt("null into int[]", new Attempt() { public Object run() throws Throwable {
            Array.set(new int[1], 0, null);
            return "stored"; } });
        attempt("setInt into Integer[]", new Attempt() { public Object run() throws Throwable {
            Integer[] a = new Integer[1];
            Array.setInt(a, 0, 5);
            return a[0]; } });
        attempt("setInt into String[]", new Attempt() { public Object run() throws Throwable {
            Array.setInt(new String[1], 0, 5);
            return "stored"; } });

        // List order: interface constants first; the vtable's public methods, then the public
        // static ones, most distant class first.
        Field[] fields = Sub.class.getFields();
        StringBuilder s = new StringBuilder("fields:");
        for (int i = 0; i < fields.length; i++) {
            s.append(' ').append(fields[i].getName());
        }
        System.out.println(s);
        Method[] methods = Sub.class.getMethods();
        s = new StringBuilder("methods end with:");
        for (int i = Math.max(0, methods.length - 3); i < methods.length; i++) {
            s.append(' ').append(methods[i].getName());
        }
        System.out.println(s);

        // The natives hand out the cached array itself, Class's methods a copy.
        Method natives = Class.class.getDeclaredMethod("nativeGetMethods");
        natives.setAccessible(true);
        System.out.println("cached: " + (natives.invoke(Sub.class) == natives.invoke(Sub.class)) + ", copies: "
                + (Sub.class.getMethods() == Sub.class.getMethods()));

        // Class checks.
        attempt("forName int", new Attempt() { public Object run() throws Throwable {
            return Class.forName("int"); } });
        attempt("forName malformed", new Attempt() { public Object run() throws Throwable {
            return Class.forName("a..b"); } });
        attempt("forName null", new Attempt() { public Object run() throws Throwable {
            return Class.forName(null); } });
        attempt("newInstance abstract", new Attempt() { public Object run() throws Throwable {
            return Number.class.newInstance(); } });
        attempt("newInstance without constructor", new Attempt() { public Object run() throws Throwable {
            return Integer.class.newInstance(); } });
        attempt("newInstance private constructor", new Attempt() { public Object run() throws Throwable {
            return Locked.class.newInstance(); } });
        System.out.println("int[][] component is int[]: " + (int[][].class.getComponentType() == int[].class));
        Class<?>[] samples = {ReflectVmRules.class, Sub.class, Object.class, String.class, Constants.class,
            int[].class, Runnable.class};
        boolean any = false;
        for (int i = 0; i < samples.length; i++) {
            any |= (samples[i].getModifiers() & 0x20) != 0;
        }
        System.out.println("getModifiers has 0x20: " + any);

        // Protection domains: each once; after a privileged frame the walk ends two frames on.
        System.out.println("domains at depth 3: " + depth(3));
        System.out.println("domains privileged: " + privilegedAt(2));
    }

    // Three frames below the privileged call: the walk ends at the second of them.
    static Object privilegedAt(int n) {
        if (n > 0) {
            return privilegedAt(n - 1);
        }
        return AccessController.doPrivileged(new PrivilegedAction<Object>() {
            public Object run() {
                try {
                    return depth(3);
                } catch (Exception e) {
                    return e.toString();
                }
            }
        });
    }
}

class Locked {
    private int secret = 1;

    private Locked() {
    }

    private Locked(int value) {
    }

    Locked(String s) {
    }

    private int hidden() {
        return secret;
    }

    static Locked make() {
        return new Locked();
    }
}
