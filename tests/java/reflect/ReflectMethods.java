// Method.invoke and Constructor.newInstance: static, virtual and interface targets, argument
// conversion and checks, results, exceptions of the target and access to private members.
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

public class ReflectMethods {
    public interface Shape {
        String describe(long scale);
    }

    public static class Base implements Shape {
        public String name() {
            return "base";
        }

        public String describe(long scale) {
            return "base x" + scale;
        }
    }

    public static class Derived extends Base {
        public String name() {
            return "derived";
        }

        public String describe(long scale) {
            return "derived x" + scale;
        }
    }

    public abstract static class Abstract {
        public Abstract() {
        }
    }

    public static class Point {
        final int x;
        final double y;

        public Point(int x, double y) {
            this.x = x;
            this.y = y;
        }

        public String toString() {
            return "(" + x + ", " + y + ")";
        }
    }

    public static int add(int a, int b) {
        return a + b;
    }

    public static long widen(long a, double b, float c) {
        return a + (long) b + (long) c;
    }

    public static void nothing() {
    }

    public static boolean not(boolean b) {
        return !b;
    }

    public static char next(char c) {
        return (char) (c + 1);
    }

    public static byte small(byte b) {
        return (byte) (b * 2);
    }

    public static double half(double d) {
        return d / 2;
    }

    public static int[] pair(int a) {
        return new int[] {a, a};
    }

    public static String join(String a, Object b) {
        return a + b;
    }

    public static void fail(String message) throws java.io.IOException {
        throw new java.io.IOException(message);
    }

    public static void crash() {
        throw new IllegalStateException("state");
    }

    interface Attempt {
        Object run() throws Exception;
    }

    static void attempt(String what, Attempt body) {
        try {
            Object result = body.run();
            System.out.println(what + ": " + (result == null ? "null" : result + " (" + result.getClass().getName() + ")"));
        } catch (InvocationTargetException e) {
            Throwable cause = e.getCause();
            System.out.println(what + ": InvocationTargetException cause " + cause.getClass().getName() + ": "
                    + cause.getMessage() + " same " + (cause == e.getTargetException()));
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        final Class<?> k = ReflectMethods.class;
        final Method add = k.getMethod("add", int.class, int.class);
        attempt("static add", new Attempt() { public Object run() throws Exception {
            return add.invoke(null, Integer.valueOf(2), Integer.valueOf(3)); } });
        attempt("add with widening", new Attempt() { public Object run() throws Exception {
            return add.invoke(null, Byte.valueOf((byte) 2), Character.valueOf('a')); } });
        attempt("add with a long", new Attempt() { public Object run() throws Exception {
            return add.invoke(null, Long.valueOf(2), Integer.valueOf(3)); } });
        attempt("add with two of three", new Attempt() { public Object run() throws Exception {
            return k.getMethod("widen", long.class, double.class, float.class).invoke(null, 1, 2.0); } });
        attempt("add with three", new Attempt() { public Object run() throws Exception {
            return add.invoke(null, 1, 2, 3); } });
        attempt("add with none", new Attempt() { public Object run() throws Exception {
            return add.invoke(null); } });
        attempt("add with null", new Attempt() { public Object run() throws Exception {
            return add.invoke(null, null, 1); } });
        attempt("add with a String", new Attempt() { public Object run() throws Exception {
            return add.invoke(null, "1", 1); } });
        attempt("widen", new Attempt() { public Object run() throws Exception {
            return k.getMethod("widen", long.class, double.class, float.class).invoke(null, 1, 2.5f, 'c'); } });
        attempt("void", new Attempt() { public Object run() throws Exception {
            return k.getMethod("nothing").invoke(null); } });
        attempt("boolean", new Attempt() { public Object run() throws Exception {
            return k.getMethod("not", boolean.class).invoke(null, Boolean.TRUE); } });
        attempt("char", new Attempt() { public Object run() throws Exception {
            return k.getMethod("next", char.class).invoke(null, 'x'); } });
        attempt("byte", new Attempt() { public Object run() throws Exception {
            return k.getMethod("small", byte.class).invoke(null, (byte) -60); } });
        attempt("double", new Attempt() { public Object run() throws Exception {
            return k.getMethod("half", double.class).invoke(null, 3); } });
        attempt("array result", new Attempt() { public Object run() throws Exception {
            return ((int[]) k.getMethod("pair", int.class).invoke(null, 4))[1]; } });
        attempt("references", new Attempt() { public Object run() throws Exception {
            return k.getMethod("join", String.class, Object.class).invoke(null, "a", 1); } });
        attempt("reference of the wrong class", new Attempt() { public Object run() throws Exception {
            return k.getMethod("join", String.class, Object.class).invoke(null, 1, 1); } });

        // Virtual and interface targets run the receiver's override.
        final Method name = Base.class.getMethod("name");
        final Method describe = Shape.class.getMethod("describe", long.class);
        attempt("virtual on Base", new Attempt() { public Object run() throws Exception {
            return name.invoke(new Base()); } });
        attempt("virtual on Derived", new Attempt() { public Object run() throws Exception {
            return name.invoke(new Derived()); } });
        attempt("interface on Derived", new Attempt() { public Object run() throws Exception {
            return describe.invoke(new Derived(), 3); } });
        attempt("virtual on unrelated", new Attempt() { public Object run() throws Exception {
            return name.invoke("not a Base"); } });
        attempt("virtual on null", new Attempt() { public Object run() throws Exception {
            return name.invoke(null); } });

        // Exceptions of the target.
        attempt("checked from target", new Attempt() { public Object run() throws Exception {
            return k.getMethod("fail", String.class).invoke(null, "disk"); } });
        attempt("unchecked from target", new Attempt() { public Object run() throws Exception {
            return k.getMethod("crash").invoke(null); } });

        // Private members of another class.
        final Method secret = Hidden.class.getDeclaredMethod("secret", int.class);
        attempt("private method", new Attempt() { public Object run() throws Exception {
            return secret.invoke(new Hidden(), 1); } });
        attempt("private method accessible", new Attempt() { public Object run() throws Exception {
            secret.setAccessible(true);
            return secret.invoke(new Hidden(), 1); } });
        final Constructor<Hidden> hiddenConstructor = Hidden.class.getDeclaredConstructor(String.class);
        attempt("private constructor", new Attempt() { public Object run() throws Exception {
            return hiddenConstructor.newInstance("x"); } });
        attempt("private constructor accessible", new Attempt() { public Object run() throws Exception {
            hiddenConstructor.setAccessible(true);
            return hiddenConstructor.newInstance("x"); } });
        final java.lang.reflect.Field value = Hidden.class.getDeclaredField("value");
        attempt("private field", new Attempt() { public Object run() throws Exception {
            return value.get(new Hidden()); } });
        attempt("private field accessible", new Attempt() { public Object run() throws Exception {
            value.setAccessible(true);
            return value.get(new Hidden()); } });

        // Constructors.
        attempt("new Point", new Attempt() { public Object run() throws Exception {
            return Point.class.getConstructor(int.class, double.class).newInstance(1, 2); } });
        attempt("new Point wrong count", new Attempt() { public Object run() throws Exception {
            return Point.class.getConstructor(int.class, double.class).newInstance(1); } });
        attempt("new Abstract", new Attempt() { public Object run() throws Exception {
            return Abstract.class.getConstructor().newInstance(); } });
        attempt("new Hidden by Class", new Attempt() { public Object run() throws Exception {
            return Hidden.class.newInstance(); } });
    }
}

class Hidden {
    private int value = 42;

    Hidden() {
    }

    private Hidden(String s) {
        value = s.length();
    }

    private int secret(int a) {
        return a + value;
    }

    public String toString() {
        return "Hidden " + value;
    }
}
