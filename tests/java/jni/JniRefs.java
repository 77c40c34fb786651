// References and exceptions from C: 33 local references across a collection, local frames,
// a global reference in a C static across collections, a weak global reference standing for
// its referent, the class queries, and exceptions thrown from C.
// args[0]: the directory of the test libraries.
import java.lang.reflect.Method;

public class JniRefs {
    static int counter;

    static native String locals();
    static native void keep(Object object);
    static native Object global();
    static native boolean weakCleared();
    static native void drop();
    static native String queries(String text);
    static native int throwing(boolean clear);

    /* A full collection: this VM's compacting one where it has it, else System.gc. */
    static void collect() {
        try {
            Method method = Class.forName("norq.lang.VMSupport").getMethod("compactAndRunFinalizer", boolean.class);
            method.invoke(null, Boolean.TRUE);
        } catch (ClassNotFoundException e) {
            System.gc();
            Runtime.getRuntime().runFinalization();
        } catch (Exception e) {
            System.out.println("collect: " + e);
        }
    }

    static void keepOne() {
        keep(new StringBuffer("kept"));
    }

    public static void main(String[] args) {
        System.load(args[0] + "/libjnirefs.so");
        System.out.print(locals());
        keepOne();
        for (int i = 0; i < 3; i++) {
            collect();
        }
        System.out.println("global after collections: " + global());
        System.out.println("weak while held: cleared " + weakCleared());
        drop();
        System.out.print(queries("text"));
        try {
            System.out.println("throwing: " + throwing(false));
        } catch (IllegalArgumentException e) {
            System.out.println("caught " + e);
        }
        System.out.println("throwing then clearing: " + throwing(true));
    }
}
