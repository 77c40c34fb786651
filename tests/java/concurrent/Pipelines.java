// gcstress: local
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.SynchronousQueue;
import java.util.concurrent.atomic.AtomicLong;

// 8 producers and 8 consumers move 100,000 items through each blocking queue; the counts and
// sums show that nothing was lost or duplicated.
public class Pipelines {
    static final int PRODUCERS = 8;
    static final int ITEMS = 100000;
    static final Integer STOP = Integer.valueOf(-1);

    static void run(String name, final BlockingQueue<Integer> q) throws InterruptedException {
        final AtomicLong sum = new AtomicLong();
        final AtomicLong count = new AtomicLong();
        final boolean[] seen = new boolean[ITEMS];
        final int[] duplicates = new int[1];
        Thread[] threads = new Thread[2 * PRODUCERS];
        for (int p = 0; p < PRODUCERS; p++) {
            final int first = p;
            threads[p] = new Thread() {
                public void run() {
                    try {
                        for (int i = first; i < ITEMS; i += PRODUCERS) {
                            q.put(Integer.valueOf(i));
                        }
                    } catch (InterruptedException e) {
                        System.out.println("producer interrupted");
                    }
                }
            };
        }
        for (int c = 0; c < PRODUCERS; c++) {
            threads[PRODUCERS + c] = new Thread() {
                public void run() {
                    try {
                        for (;;) {
                            Integer v = q.take();
                            if (v.intValue() < 0) {
                                return;
                            }
                            sum.addAndGet(v.intValue());
                            count.incrementAndGet();
                            synchronized (seen) {
                                if (seen[v.intValue()]) {
                                    duplicates[0]++;
                                }
                                seen[v.intValue()] = true;
                            }
                        }
                    } catch (InterruptedException e) {
                        System.out.println("consumer interrupted");
                    }
                }
            };
        }
        for (Thread t : threads) {
            t.start();
        }
        for (int p = 0; p < PRODUCERS; p++) {
            threads[p].join();
        }
        for (int c = 0; c < PRODUCERS; c++) {
            q.put(STOP);
        }
        for (int c = 0; c < PRODUCERS; c++) {
            threads[PRODUCERS + c].join();
        }
        System.out.println(name + ": count " + count.get() + " sum " + sum.get() + " duplicates " + duplicates[0]
                + " left " + q.size());
    }

    public static void main(String[] args) throws InterruptedException {
        run("ArrayBlockingQueue(16, fair)", new ArrayBlockingQueue<Integer>(16, true));
        run("LinkedBlockingQueue(8)", new LinkedBlockingQueue<Integer>(8));
        run("SynchronousQueue", new SynchronousQueue<Integer>());
        System.out.println("expected sum " + ((long) ITEMS * (ITEMS - 1) / 2));
    }
}
