// Uncontended synchronized calls against the same calls unsynchronized, on one thread: an
// instance method, a static method and a synchronized block, each timed over the same count.
//   quirn -cp <build>/bench_monitors SyncBench [calls] [case]
// With a case (plain, locked, plainStatic, lockedStatic, block; none runs nothing) only that
// one runs, after WARMUP calls of its own, and prints "case ns-per-call calls-made"
// (tools/bench_monitors.sh).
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

    static final int WARMUP = 10000;

    static long timeCase(String name, SyncBench target, int calls) {
        if (name.equals("plain")) return timePlain(target, calls);
        if (name.equals("locked")) return timeLocked(target, calls);
        if (name.equals("plainStatic")) return timePlainStatic(calls);
        if (name.equals("lockedStatic")) return timeLockedStatic(calls);
        if (name.equals("block")) return timeBlock(target, calls);
        throw new IllegalArgumentException("no case " + name);
    }

    public static void main(String[] args) {
        int calls = args.length > 0 ? Integer.parseInt(args[0]) : 2000000;
        SyncBench target = new SyncBench();
        if (args.length > 1 && !args[1].equals("all")) {
            if (args[1].equals("none")) return;
            timeCase(args[1], target, WARMUP);
            long nanos = timeCase(args[1], target, calls);
            System.out.println(args[1] + " " + nanos / calls + " " + (calls + WARMUP));
            return;
        }
        // Warm-up: quickening, and the monitor is made on the first lock.
        timePlain(target, WARMUP);
        timeLocked(target, WARMUP);
        timePlainStatic(WARMUP);
        timeLockedStatic(WARMUP);
        timeBlock(target, WARMUP);
        report("instance method", timePlain(target, calls), timeLocked(target, calls), calls);
        report("static method", timePlainStatic(calls), timeLockedStatic(calls), calls);
        report("synchronized block", timePlain(target, calls), timeBlock(target, calls), calls);
    }
}
