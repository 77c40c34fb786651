// Uncontended synchronized calls against the same calls unsynchronized, on one thread: an
// instance method, a static method and a synchronized block, each timed over the same count.
//   quirn -cp <build>/bench_monitors SyncBench [calls]
public class SyncBench {
    private int value;
    private static int staticValue;

    void plain() {
        value++;
    }

    synchronized void locked() {
        value++;
    }

    static void plainStatic() {
        staticValue++;
    }

    static synchronized void lockedStatic() {
        staticValue++;
    }

    static long timePlain(SyncBench target, int calls) {
        long start = System.nanoTime();
        for (int i = 0; i < calls; i++) target.plain();
        return System.nanoTime() - start;
    }

    static long timeLocked(SyncBench target, int calls) {
        long start = System.nanoTime();
        for (int i = 0; i < calls; i++) target.locked();
        return System.nanoTime() - start;
    }

    static long timePlainStatic(int calls) {
        long start = System.nanoTime();
        for (int i = 0; i < calls; i++) plainStatic();
        return System.nanoTime() - start;
    }

    static long timeLockedStatic(int calls) {
        long start = System.nanoTime();
        for (int i = 0; i < calls; i++) lockedStatic();
        return System.nanoTime() - start;
    }

    static long timeBlock(SyncBench target, int calls) {
        long start = System.nanoTime();
        for (int i = 0; i < calls; i++) {
            synchronized (target) {
                target.plain();
            }
        }
        return System.nanoTime() - start;
    }

    static void report(String name, long plainNanos, long lockedNanos, int calls) {
        double plain = (double) plainNanos / calls;
        double locked = (double) lockedNanos / calls;
        System.out.println(name + ": plain " + (long) plain + " ns/call, synchronized " + (long) locked
                + " ns/call, extra " + (long) (locked - plain) + " ns/call");
    }

    public static void main(String[] args) {
        int calls = args.length > 0 ? Integer.parseInt(args[0]) : 2000000;
        SyncBench target = new SyncBench();
        // Warm-up: quickening, and the monitor is made on the first lock.
        timePlain(target, 10000);
        timeLocked(target, 10000);
        timePlainStatic(10000);
        timeLockedStatic(10000);
        timeBlock(target, 10000);
        report("instance method", timePlain(target, calls), timeLocked(target, calls), calls);
        report("static method", timePlainStatic(calls), timeLockedStatic(calls), calls);
        report("synchronized block", timePlain(target, calls), timeBlock(target, calls), calls);
    }
}
