// Writers move an AtomicLong (and an AtomicLongArray element) by compare-and-swap loops that
// keep the high word equal to the complement of the low word, across 2^32 where every bit of
// both words changes; readers check each value they see. A torn read breaks the rule.
import java.util.concurrent.atomic.AtomicLong;
import java.util.concurrent.atomic.AtomicLongArray;

public class AtomicLongHalves {
    static final int WRITERS = 3;
    static final int READERS = 2;
    static final int STEPS = 4000;
    static final long START_LOW = 0xFFFFFFFFL - 6000L;

    static long make(long low) {
        low &= 0xFFFFFFFFL;
        return (~low << 32) | low;
    }

    static boolean whole(long value) {
        return (int) (value >>> 32) == ~(int) value;
    }

    static volatile boolean done;

    public static void main(String[] args) throws Exception {
        final AtomicLong single = new AtomicLong(make(START_LOW));
        final AtomicLongArray array = new AtomicLongArray(2);
        array.set(1, make(START_LOW));
        final int[] torn = new int[READERS];
        final int[] reads = new int[READERS];
        Thread[] readers = new Thread[READERS];
        for (int r = 0; r < READERS; r++) {
            final int index = r;
            readers[r] = new Thread() {
                public void run() {
                    while (!done) {
                        if (!whole(single.get())) {
                            torn[index]++;
                        }
                        if (!whole(array.get(1))) {
                            torn[index]++;
                        }
                        reads[index]++;
                    }
                }
            };
            readers[r].start();
        }
        Thread[] writers = new Thread[WRITERS];
        for (int w = 0; w < WRITERS; w++) {
            writers[w] = new Thread() {
                public void run() {
                    for (int i = 0; i < STEPS; i++) {
                        for (;;) {
                            long seen = single.get();
                            if (!whole(seen)) {
                                throw new RuntimeException("torn " + Long.toHexString(seen));
                            }
                            if (single.compareAndSet(seen, make(seen + 1))) {
                                break;
                            }
                        }
                        for (;;) {
                            long seen = array.get(1);
                            if (array.compareAndSet(1, seen, make(seen + 1))) {
                                break;
                            }
                        }
                    }
                }
            };
            writers[w].start();
        }
        for (Thread writer : writers) {
            writer.join();
        }
        done = true;
        int tornTotal = 0;
        for (int r = 0; r < READERS; r++) {
            readers[r].join();
            tornTotal += torn[r];
        }
        long end = make(START_LOW + WRITERS * STEPS);
        System.out.println("torn values seen: " + tornTotal);
        System.out.println("AtomicLong: " + Long.toHexString(single.get()) + (single.get() == end ? " as expected" : " wrong"));
        System.out.println("AtomicLongArray: " + Long.toHexString(array.get(1)) + (array.get(1) == end ? " as expected" : " wrong"));
        System.out.println("crossed 2^32: " + ((START_LOW + WRITERS * STEPS) > 0xFFFFFFFFL));
    }
}
