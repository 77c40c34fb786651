import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

// A runtime package is a package name together with its defining loader: classes of one
// package defined by one loader reach each other's package-private members, a class of the
// same package name defined by another loader does not. A loader without parent sees the boot
// classes only, never a class of the class path, even one that is loaded already.
public class PackageAccess {
    static URL fixture(String name) throws Exception {
        return new URL("file:" + System.getenv("QUIRN_TEST_BIN") + "/java_tests/semantics-fixtures/" + name + "/");
    }

    static void call(Class<?> klass, String name) {
        try {
            Method method = klass.getMethod(name);
            System.out.println(klass.getName() + "." + name + ": " + method.invoke(null));
        } catch (java.lang.reflect.InvocationTargetException e) {
            System.out.println(klass.getName() + "." + name + ": " + e.getCause().getClass().getName());
        } catch (Exception e) {
            System.out.println(klass.getName() + "." + name + ": " + e);
        }
    }

    public static void main(String[] args) throws Exception {
        URLClassLoader own = new URLClassLoader(new URL[] {fixture("a")}, null);
        Class<?> v = Class.forName("pa.V", true, own);
        System.out.println("V defined by its loader: " + (v.getClassLoader() == own));
        call(v, "run");
        call(v, "run");
        call(v, "reflect");
        Class<?> k = Class.forName("pa.V$K", false, own);
        System.out.println("K defined by the same loader: " + (k.getClassLoader() == own));

        URLClassLoader other = new URLClassLoader(new URL[] {fixture("peer")}, own);
        Class<?> peer = Class.forName("pa.Peer", true, other);
        System.out.println("Peer defined by the second loader: " + (peer.getClassLoader() == other));
        System.out.println("Peer sees V of the first: " + (Class.forName("pa.V", false, other) == v));
        call(peer, "call");
        call(peer, "read");
        call(peer, "reflect");

        // The class path's Twin is loaded already; a loader without parent still defines its own,
        // and its Twin$K reaches that one's package-private members.
        System.out.println("class path Twin: " + Twin.greet("main"));
        URLClassLoader fresh = new URLClassLoader(new URL[] {fixture("a")}, null);
        Class<?> twinK = Class.forName("Twin$K", true, fresh);
        System.out.println("Twin$K defined by the new loader: " + (twinK.getClassLoader() == fresh));
        call(twinK, "call");
        System.out.println("its Twin is not the class path's: " + (Class.forName("Twin", false, fresh) != Twin.class));
    }
}

class Twin {
    static String greet(String who) {
        return "twin greets " + who;
    }
}
