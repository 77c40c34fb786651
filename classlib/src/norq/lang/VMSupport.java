/*
 * The class library's private door into the VM. The VM itself calls resolveNativeMethods and
 * the two parameter-passing checks; their descriptors are fixed.
 */
package norq.lang;

public final class VMSupport {
    private VMSupport() {
    }

    /** Native methods bind on their first call, so a class needs nothing more here. */
    public static Class<?> resolveNativeMethods(Class<?> c) {
        return c;
    }

    /**
     * The VM calls this with 1, 2.0, 3, 4.0f, 5L, 6, 7, 8.0, 9.0, 10L, 11 to check that its
     * calls into Java pass every argument kind: 42 when all arrive, else minus the position of
     * the first one that does not.
     */
    public static int assertParameterPassingFromNative(int a1, double a2, int a3, float a4,
            long a5, int a6, int a7, double a8, double a9, long a10, int a11) {
        if (a1 != 1) {
            return -1;
        }
        if (a2 != 2.0) {
            return -2;
        }
        if (a3 != 3) {
            return -3;
        }
        if (a4 != 4.0f) {
            return -4;
        }
        if (a5 != 5L) {
            return -5;
        }
        if (a6 != 6) {
            return -6;
        }
        if (a7 != 7) {
            return -7;
        }
        if (a8 != 8.0) {
            return -8;
        }
        if (a9 != 9.0) {
            return -9;
        }
        if (a10 != 10L) {
            return -10;
        }
        if (a11 != 11) {
            return -11;
        }
        return 42;
    }

    /** The same check in the other direction: Java passes the arguments to a native. */
    public static native int assertParameterPassingToNative(int a1, double a2, int a3, float a4,
            long a5, int a6, int a7, double a8, double a9, long a10, int a11);

    /** Ends method profiling; the VM never traces this method itself. */
    public static native void methodProfilerStop();

    public static native void println(String text);

    /** Parks the current thread for at most nanos nanoseconds; 0 without a time limit. */
    public static native void parkThreadFor(long nanos);

    /** Parks the current thread until the absolute time in milliseconds at the latest. */
    public static native void parkThreadUntil(long deadline);

    /** Gives the thread its park permit and wakes it when it is parked. */
    public static native void unpark(Thread thread);
}
