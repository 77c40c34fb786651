package gc;

/** Allocation-area cases run by the collector tests. */
public class Areas {
    /** n new Objects, made one after the other; every keep-th one is kept in the answer. */
    public static Object[] every(int n, int keep) {
        Object[] kept = new Object[(n + keep - 1) / keep];
        for (int i = 0; i < n; i++) {
            Object made = new Object();
            if (i % keep == 0) kept[i / keep] = made;
        }
        return kept;
    }

    /** A thread that makes small objects and ends; answers once it has ended. */
    public static void threadThatAllocates(final int n) throws InterruptedException {
        Thread thread = new Thread() {
            public void run() {
                every(n, 7);
            }
        };
        thread.start();
        thread.join();
    }
}
