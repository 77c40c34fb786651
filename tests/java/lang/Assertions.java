import java.io.ByteArrayOutputStream;
import java.io.InputStream;

// Assertions: off without a loader setting, AssertionError's constructors (message and cause),
// a loader's default, package (with subpackages), unnamed-package and class settings and
// clearing them, read when a class is initialised. StackTraceElement's public constructor,
// its text forms and equality.
public class Assertions {
    static StringBuilder seen = new StringBuilder();

    // Called from Probe's initialiser, under each of the names the loader gives it.
    public static void seen(String name, boolean desired, boolean ran) {
        seen.append(' ').append(name).append('=').append(desired).append('/').append(ran);
    }

    // Defines Probe again under five-character names: only the class's own name entry changes.
    static class Renaming extends ClassLoader {
        Renaming() {
            super(ClassLoader.getSystemClassLoader());
        }

        protected synchronized Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (name.length() != 5 || !(name.equals("Probe") || name.indexOf('.') > 0)) {
                return super.loadClass(name, resolve);
            }
            Class<?> c = findLoadedClass(name);
            if (c != null) {
                return c;
            }
            byte[] bytes = probeBytes();
            byte[] from = {1, 0, 5, 'P', 'r', 'o', 'b', 'e'};
            String internal = name.replace('.', '/');
            for (int i = 0; i + from.length <= bytes.length; i++) {
                boolean match = true;
                for (int j = 0; j < from.length && match; j++) {
                    match = bytes[i + j] == from[j];
                }
                if (match) {
                    for (int j = 0; j < 5; j++) {
                        bytes[i + 3 + j] = (byte) internal.charAt(j);
                    }
                    return defineClass(name, bytes, 0, bytes.length);
                }
            }
            throw new ClassNotFoundException(name);
        }

        static byte[] probeBytes() throws ClassNotFoundException {
            try {
                InputStream in = ClassLoader.getSystemResourceAsStream("Probe.class");
                ByteArrayOutputStream out = new ByteArrayOutputStream();
                byte[] buffer = new byte[512];
                for (int n; (n = in.read(buffer)) > 0;) {
                    out.write(buffer, 0, n);
                }
                in.close();
                return out.toByteArray();
            } catch (java.io.IOException e) {
                throw new ClassNotFoundException("Probe", e);
            }
        }
    }

    static final String[] NAMES = {"Probe", "a.b.C", "a.b.D", "a.c.E", "b.c.F"};

    static void scenario(String title, Renaming loader) throws Exception {
        seen.setLength(0);
        for (String name : NAMES) {
            Class.forName(name, true, loader);
        }
        System.out.println(title + ":" + seen);
    }

    static void loaderSettings() throws Exception {
        scenario("nothing set", new Renaming());

        Renaming loader = new Renaming();
        loader.setDefaultAssertionStatus(true);
        scenario("default on", loader);

        loader = new Renaming();
        loader.setDefaultAssertionStatus(true);
        loader.setPackageAssertionStatus("a", false);
        scenario("default on, a off", loader);

        loader = new Renaming();
        loader.setPackageAssertionStatus("a", true);
        loader.setPackageAssertionStatus("a.b", false);
        loader.setClassAssertionStatus("a.b.D", true);
        loader.setClassAssertionStatus("b.c.F", false);
        scenario("a on, a.b off, a.b.D on", loader);

        loader = new Renaming();
        loader.setPackageAssertionStatus(null, true);
        loader.setPackageAssertionStatus("a.b.C", true);  // a package name, not the class
        scenario("unnamed on", loader);

        loader = new Renaming();
        loader.setDefaultAssertionStatus(true);
        loader.setPackageAssertionStatus("b", true);
        loader.setClassAssertionStatus("Probe", true);
        loader.clearAssertionStatus();
        scenario("cleared", loader);

        // A class keeps the status it was initialised with.
        loader = new Renaming();
        Class<?> c = Class.forName("a.b.C", true, loader);
        loader.setDefaultAssertionStatus(true);
        seen.setLength(0);
        Class.forName("a.b.C", true, loader);
        System.out.println("later: desired " + c.desiredAssertionStatus() + ", initialised again:" + seen);
    }

    static void errors() {
        Object[] details = {"text", null, Integer.valueOf(7), new IllegalStateException("inner")};
        for (Object detail : details) {
            AssertionError e = new AssertionError(detail);
            System.out.println("Object " + e.getMessage() + " cause " + e.getCause());
        }
        AssertionError[] typed = {new AssertionError(), new AssertionError(true), new AssertionError('c'),
            new AssertionError(-12), new AssertionError(1L << 40), new AssertionError(1.5f),
            new AssertionError(1e10), new AssertionError(Double.NaN)};
        for (AssertionError e : typed) {
            System.out.println(e + " cause " + e.getCause());
        }
        AssertionError noCause = new AssertionError("x");
        noCause.initCause(new RuntimeException("late"));
        System.out.println("initCause " + noCause.getCause());
        try {
            new AssertionError(new Error("first")).initCause(new Error("second"));
        } catch (IllegalStateException e) {
            System.out.println("initCause twice: " + e.getClass().getName());
        }
        System.out.println("is an Error " + (new AssertionError() instanceof Error));
    }

    static void stackElements() {
        StackTraceElement[] elements = {
            new StackTraceElement("p.Q", "run", "Q.java", 12),
            new StackTraceElement("p.Q", "run", "Q.java", -1),
            new StackTraceElement("p.Q", "run", null, 12),
            new StackTraceElement("p.Q", "run", "Q.java", -2),
            new StackTraceElement("p.Q", "<init>", null, -2),
        };
        for (StackTraceElement e : elements) {
            System.out.println(e + " native " + e.isNativeMethod() + " file " + e.getFileName() + " line "
                    + e.getLineNumber() + " class " + e.getClassName() + " method " + e.getMethodName());
        }
        StackTraceElement a = new StackTraceElement("p.Q", "run", "Q.java", 12);
        StackTraceElement[] others = {new StackTraceElement("p.Q", "run", "Q.java", 12),
            new StackTraceElement("p.Q", "run", "Q.java", 13), new StackTraceElement("p.R", "run", "Q.java", 12),
            new StackTraceElement("p.Q", "go", "Q.java", 12), new StackTraceElement("p.Q", "run", null, 12)};
        for (StackTraceElement b : others) {
            System.out.println(b + " equals " + a.equals(b) + " " + b.equals(a) + " same hash "
                    + (a.hashCode() == b.hashCode()));
        }
        StackTraceElement nulls = new StackTraceElement("p.Q", "run", null, 1);
        System.out.println("null file equal " + nulls.equals(new StackTraceElement("p.Q", "run", null, 1))
                + " to other " + nulls.equals("p.Q.run(Unknown Source)"));
        // (A recorded frame equals its copy on Java 6; later versions record more than the four values.)
        StackTraceElement here = new Throwable().getStackTrace()[0];
        System.out.println("recorded " + here + " native " + here.isNativeMethod());
        String[][] bad = {{null, "m"}, {"C", null}};
        for (String[] names : bad) {
            try {
                new StackTraceElement(names[0], names[1], "F.java", 1);
                System.out.println("no exception");
            } catch (NullPointerException e) {
                System.out.println("NullPointerException " + e.getMessage());
            }
        }
    }

    public static void main(String[] args) throws Exception {
        boolean ran = false;
        assert ran = true;
        System.out.println("main class: desired " + Assertions.class.desiredAssertionStatus() + ", ran " + ran);
        System.out.println("library class: desired " + String.class.desiredAssertionStatus());
        try {
            assert false : "not checked";
            System.out.println("assert false passed");
        } catch (AssertionError e) {
            System.out.println("assert false: " + e);
        }
        loaderSettings();
        errors();
        stackElements();
    }
}

class Probe {
    static {
        boolean ran = false;
        assert ran = true;
        Assertions.seen(Probe.class.getName(), Probe.class.desiredAssertionStatus(), ran);
    }
}
