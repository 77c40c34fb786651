// Eight threads each add 20000 to shared counters (AtomicInteger, AtomicLong starting just
// below 2^32, an AtomicLongArray element, a field updater): no increment is lost, while plain
// stores to a neighbouring field of the same object land between the compare-and-swaps.
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicIntegerFieldUpdater;
import java.util.concurrent.atomic.AtomicLong;
import java.util.concurrent.atomic.AtomicLongArray;

public class AtomicCounters {
    static final int THREADS = 8;
    static final int ROUNDS = 20000;

    static class Counted {
        volatile int hits;
        volatile int scribble;
    }

    public static void main(String[] args) throws Exception {
        final AtomicInteger ints = new AtomicInteger();
        final AtomicLong longs = new AtomicLong(0xFFFFFFFFL - 50000L);
        final AtomicLongArray array = new AtomicLongArray(3);
        final Counted counted = new Counted();
        final AtomicIntegerFieldUpdater<Counted> hits = AtomicIntegerFieldUpdater.newUpdater(Counted.class, "hits");
        final int[] maxSeen = new int[THREADS];
        Thread[] threads = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            final int index = t;
            threads[t] = new Thread() {
                public void run() {
                    int max = 0;
                    for (int i = 0; i < ROUNDS; i++) {
                        int now = ints.incrementAndGet();
                        if (now > max) {
                            max = now;
                        }
                        longs.incrementAndGet();
                        array.getAndIncrement(1);
                        hits.incrementAndGet(counted);
                        counted.scribble = i;
                    }
                    maxSeen[index] = max;
                }
            };
        }
        for (Thread thread : threads) {
            thread.start();
        }
        for (Thread thread : threads) {
            thread.join();
        }
        int highest = 0;
        for (int max : maxSeen) {
            highest = Math.max(highest, max);
        }
        System.out.println("AtomicInteger: " + ints.get() + " (highest result seen " + highest + ")");
        System.out.println("AtomicLong: " + Long.toHexString(longs.get()) + " = start + " + (longs.get() - (0xFFFFFFFFL - 50000L)));
        System.out.println("AtomicLongArray: " + array);
        System.out.println("field updater: " + counted.hits + ", neighbour " + counted.scribble);
    }
}
