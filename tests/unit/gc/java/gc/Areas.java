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

    /** An object of 24 int fields: a medium block. */
    public static class Wide {
        int f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11;
        int f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23;
    }

    public static int[] ints(int length) {
        return new int[length];
    }

    public static Object wide() {
        return new Wide();
    }

    /** n int arrays of the length, made one after the other, each filled with its index and
     * position; every keep-th one is kept in the answer. */
    public static Object[] everyArray(int n, int length, int keep) {
        Object[] kept = new Object[(n + keep - 1) / keep];
        for (int i = 0; i < n; i++) {
            int[] made = new int[length];
            fill(made, i);
            if (i % keep == 0) kept[i / keep] = made;
        }
        return kept;
    }

    static void fill(int[] array, int seed) {
        for (int j = 0; j < array.length; j++) array[j] = seed * 31 + j;
    }

    static boolean intact(int[] array, int seed, int length) {
        if (array == null || array.length != length) return false;
        for (int j = 0; j < length; j++) {
            if (array[j] != seed * 31 + j) return false;
        }
        return true;
    }

    /** How many arrays of everyArray's answer lost their contents. */
    public static int damaged(Object[] kept, int length, int keep) {
        int damaged = 0;
        for (int k = 0; k < kept.length; k++) {
            if (!intact((int[]) kept[k], k * keep, length)) damaged++;
        }
        return damaged;
    }

    /** Threads that each make n arrays of lengths from 0 to 139 (small, medium and large blocks)
     * at once, keep the last 16 and check them after every step; answers the damaged arrays seen. */
    public static int concurrent(int threads, final int n) throws InterruptedException {
        final int[] damaged = new int[threads];
        Thread[] workers = new Thread[threads];
        for (int t = 0; t < threads; t++) {
            final int id = t;
            workers[t] = new Thread() {
                public void run() {
                    int[][] ring = new int[16][];
                    int[] seeds = new int[16];
                    for (int i = 0; i < n; i++) {
                        int seed = id * 1000003 + i;
                        int[] made = new int[(i * 7 + id) % 140];
                        fill(made, seed);
                        ring[i & 15] = made;
                        seeds[i & 15] = seed;
                        for (int k = 0; k < 16 && k <= i; k++) {
                            if (!intact(ring[k], seeds[k], ring[k].length)) damaged[id]++;
                        }
                    }
                }
            };
        }
        for (Thread worker : workers) worker.start();
        for (Thread worker : workers) worker.join();
        int total = 0;
        for (int d : damaged) total += d;
        return total;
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
