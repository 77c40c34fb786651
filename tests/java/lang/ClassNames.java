import java.io.InputStream;
import java.lang.reflect.Method;
import java.util.AbstractMap;
import java.util.Map;

// Class: the names and nesting of top-level, member, local and anonymous classes, arrays,
// primitives and the library's nested classes; asSubclass and cast; resources by relative and
// absolute name; packages. (The library's classes carry no nesting records: their
// enclosing classes are left out.)
public class ClassNames {
    static class Member {
        class Inner {
        }
    }

    interface Shape {
    }

    static Object local;
    static Object anonymous;
    static Object localInConstructor;

    ClassNames() {
        class InConstructor {
        }
        localInConstructor = new InConstructor();
    }

    static void make() {
        class Local {
        }
        local = new Local();
        anonymous = new Runnable() {
            public void run() {
            }
        };
    }

    public static void main(String[] args) throws Exception {
        make();
        new ClassNames();
        Class<?>[] table = {ClassNames.class, Member.class, Member.Inner.class, Shape.class, local.getClass(),
            anonymous.getClass(), localInConstructor.getClass(), Member.Inner[][].class, int[].class, int.class,
            void.class, Thread.State.class, Map.Entry.class, AbstractMap.SimpleEntry.class, String[].class,
            Character.UnicodeBlock.class};
        for (Class<?> c : table) {
            System.out.println(c.getName() + " simple=" + c.getSimpleName() + " canonical=" + c.getCanonicalName()
                    + " member=" + c.isMemberClass() + " local=" + c.isLocalClass() + " anonymous="
                    + c.isAnonymousClass());
            if (!c.getName().startsWith("java")) {  // the library's classes carry no nesting records
                Method m = c.getEnclosingMethod();
                System.out.println("  enclosing " + c.getEnclosingClass() + " method "
                        + (m == null ? null : m.getName()) + " constructor " + c.getEnclosingConstructor());
            }
        }
        casts();
        resources();
        packages();
    }

    static void casts() {
        Class<? extends Number> n = Integer.class.asSubclass(Number.class);
        System.out.println("asSubclass " + n);
        Object[][] attempts = {{Integer.class, Number.class}, {String.class, Number.class},
            {Runnable.class, Object.class}, {int.class, Object.class}};
        for (Object[] pair : attempts) {
            try {
                System.out.println(((Class<?>) pair[0]).asSubclass((Class<?>) pair[1]));
            } catch (ClassCastException e) {
                System.out.println("ClassCastException from asSubclass " + pair[0]);
            }
        }
        System.out.println("cast " + Number.class.cast(3) + " " + Number.class.cast(null));
        try {
            Number.class.cast("three");
        } catch (ClassCastException e) {
            System.out.println("ClassCastException from cast");
        }
    }

    static void resources() throws Exception {
        String[] names = {"ClassNames.class", "/ClassNames.class", "ClassNames$Member.class", "missing.txt",
            "/missing.txt"};
        for (String name : names) {
            InputStream in = ClassNames.class.getResourceAsStream(name);
            int magic = -1;
            if (in != null) {
                magic = (in.read() << 24) | (in.read() << 16) | (in.read() << 8) | in.read();
                in.close();
            }
            java.net.URL url = ClassNames.class.getResource(name);
            System.out.println(name + " stream " + (in != null) + " magic " + Integer.toHexString(magic) + " url "
                    + (url != null) + (url != null && url.toString().endsWith(name.substring(name.lastIndexOf('/') + 1))
                            ? " naming it" : ""));
        }
        // A library class looks in its own package.
        System.out.println("relative to java.lang " + String.class.getResource("ClassNames.class"));
        try {
            ClassNames.class.getResourceAsStream(null);
        } catch (NullPointerException e) {
            System.out.println("NullPointerException for a null name");
        }
    }

    static void packages() {
        Class<?>[] table = {String.class, Map.Entry.class, java.util.concurrent.atomic.AtomicLong.class,
            int.class, String[].class};
        for (Class<?> c : table) {
            Package p = c.getPackage();
            System.out.println(c.getName() + " package " + (p == null ? null : p.getName()));
        }
        Package lang = Package.getPackage("java.lang");
        System.out.println("by name " + lang.getName() + " same " + (lang == String.class.getPackage()) + " hash "
                + (lang.hashCode() == "java.lang".hashCode()));
        System.out.println("unknown " + Package.getPackage("no.such.pkg"));
        boolean listed = false;
        for (Package p : Package.getPackages()) {
            listed |= p == lang;
        }
        System.out.println("listed " + listed);
    }
}
