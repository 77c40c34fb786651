// expected: vm
import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;

// With -Xincgc, threads that allocate, call System.gc() and runFinalization() at the same time
// all go on: their requests are handed to the collector thread and each waiter wakes. A
// WeakReference is cleared and enqueued as without -Xincgc.
public class GCIncrementalVM {
    static final int THREADS = 4;

    static int work(int seed) {
        int[][] kept = new int[16][];
        int sum = 0;
        for (int i = 0; i < 1500; i++) {
            int[] block = new int[200 + (i % 7) * 50];
            block[0] = seed + i;
            kept[i % kept.length] = block;
            if (i % 300 == 0) {
                System.gc();
            }
            if (i % 500 == 0) {
                Runtime.getRuntime().runFinalization();
            }
        }
        for (int[] block : kept) {
            sum += block[0];
        }
        return sum;
    }

    static WeakReference<Object> dropped(ReferenceQueue<Object> queue) {
        return new WeakReference<Object>(new int[64], queue);
    }

    public static void main(String[] args) throws Exception {
        final int[] sums = new int[THREADS];
        Thread[] threads = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            final int index = t;
            threads[t] = new Thread() {
                public void run() {
                    sums[index] = work(index * 100000);
                }
            };
            threads[t].start();
        }
        for (Thread thread : threads) {
            thread.join();
        }
        for (int t = 0; t < THREADS; t++) {
            System.out.println("thread " + t + ": " + (sums[t] == work(t * 100000)));
        }
        ReferenceQueue<Object> queue = new ReferenceQueue<Object>();
        WeakReference<Object> weak = dropped(queue);
        Runtime.getRuntime().runFinalization();
        System.out.println("enqueued: " + (queue.remove(60000) == weak) + " cleared: " + (weak.get() == null));
    }
}
