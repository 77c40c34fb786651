package nat;

// Natives of every result kind, built-in (b...) and JNI-convention (j...), and Java callers
// that return what the native gave as an int (so that an unnarrowed word would show).
public class Kinds {
    public static native void bV();
    public static native boolean bZ();
    public static native byte bB();
    public static native char bC();
    public static native short bS();
    public static native int bI();
    public static native long bJ();
    public static native float bF();
    public static native double bD();
    public static native Object bL(Object o);

    public static native void jV();
    public static native boolean jZ();
    public static native byte jB();
    public static native char jC();
    public static native short jS();
    public static native int jI();
    public static native long jJ();
    public static native float jF();
    public static native double jD();
    public static native Object jL(Object o);

    public static void callBV() { bV(); }
    public static int callBZ() { return bZ() ? 1 : 0; }
    public static int callBB() { return bB(); }
    public static int callBC() { return bC(); }
    public static int callBS() { return bS(); }
    public static int callBI() { return bI(); }
    public static long callBJ() { return bJ(); }
    public static float callBF() { return bF(); }
    public static double callBD() { return bD(); }
    public static Object callBL(Object o) { return bL(o); }

    public static void callJV() { jV(); }
    public static int callJZ() { return jZ() ? 1 : 0; }
    public static int callJB() { return jB(); }
    public static int callJC() { return jC(); }
    public static int callJS() { return jS(); }
    public static int callJI() { return jI(); }
    public static long callJJ() { return jJ(); }
    public static float callJF() { return jF(); }
    public static double callJD() { return jD(); }
    public static Object callJL(Object o) { return jL(o); }

    // The argument words of a static (JI)J native.
    public static native long bWords(long a, int b);
    public static native long jWords(long a, int b);
    public static long callBWords(long a, int b) { return bWords(a, b) + 1; }
    public static long callJWords(long a, int b) { return jWords(a, b) + 1; }

    // Instance natives get the receiver (after the environment for JNI).
    public native int bSelf(int x);
    public native int jSelf(int x);
    public int callBSelf(int x) { return bSelf(x); }
    public int callJSelf(int x) { return jSelf(x); }

    // A built-in native that throws, a JNI native that leaves a pending exception.
    public static native int bThrows(int x);
    public static native int jPending(int x);
    public static int callBThrows(int x) { return bThrows(x) + 1; }
    public static int callJPending(int x) { return jPending(x) + 1; }

    // A JNI native returning a pointer that is no object.
    public static native Object jBadObject();
    public static Object callJBadObject() { return jBadObject(); }

    // A native that leaves a link frame of its own behind.
    public static native void bLeaks();
    public static void callBLeaks() { bLeaks(); }

    // A native that calls itself again through a call into Java.
    public static native int recurse(int depth);
}
