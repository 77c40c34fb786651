// A weak global reference made in C: while its referent is held it stands for it; once the
// referent is unreachable and a collection ran, IsSameObject(weak, NULL) is true.
// args[0]: the directory of the test libraries.
public class JniWeak {
    static Object held;

    static native void watch(Object object);
    static native boolean cleared();
    static native boolean standsFor(Object object);
    static native void forget();

    static void collect() {
        System.gc();
        Runtime.getRuntime().runFinalization();
    }

    // The referent is made here, so that no frame of main holds it.
    static void watchNew() {
        held = new StringBuffer("watched");
        watch(held);
    }

    public static void main(String[] args) {
        System.load(args[0] + "/libjniweak.so");
        watchNew();
        collect();
        System.out.println("held: cleared " + cleared() + ", stands for its referent " + standsFor(held));
        held = null;
        collect();
        System.out.println("unreachable, after a collection: cleared " + cleared());
        forget();
    }
}
