package trc;

// Method-call tracing: the trace switch of Runtime, interpreted calls and two natives, one
// called before method events are switched on and one first called after.
public class Calls {
    public static void on() {
        Runtime.getRuntime().traceMethodCalls(true);
    }

    public static void off() {
        Runtime.getRuntime().traceMethodCalls(false);
    }

    public static void run() {
        helper(3);
    }

    // Enough of a body not to be inlined at its call.
    static int helper(int n) {
        int sum = 0;
        for (int i = 0; i < n; i++) {
            sum += i;
        }
        return sum;
    }

    static native int early();

    static native int late();

    public static int callEarly() {
        return early();
    }

    public static int callLate() {
        return late();
    }
}
