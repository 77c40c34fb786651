// AtomicStampedReference and AtomicMarkableReference: compareAndSet, weakCompareAndSet,
// attemptStamp/attemptMark, get with a holder and set over a table of cases (references are
// compared by identity, never equals), then both updated by four threads at once.
import java.util.concurrent.atomic.AtomicMarkableReference;
import java.util.concurrent.atomic.AtomicStampedReference;

public class StampedRefs {
    static final Integer ONE = new Integer(1000);
    static final Integer ONE_EQUAL = new Integer(1000); // equals ONE, never == to it
    static final Integer TWO = new Integer(2000);

    static String name(Object ref) {
        return ref == ONE ? "ONE" : ref == ONE_EQUAL ? "ONE_EQUAL" : ref == TWO ? "TWO" : String.valueOf(ref);
    }

    static void stamped() {
        AtomicStampedReference<Integer> ref = new AtomicStampedReference<Integer>(ONE, 0);
        // expected reference, new reference, expected stamp, new stamp
        Object[][] cases = {
            {ONE_EQUAL, TWO, 0, 1},  // equal but another object
            {ONE, TWO, 1, 1},        // stamp differs
            {ONE, TWO, 0, 5},
            {TWO, TWO, 5, 5},        // nothing to change
            {TWO, null, 5, 6},
            {null, ONE, 6, Integer.MIN_VALUE},
            {ONE, ONE, Integer.MIN_VALUE, Integer.MAX_VALUE},
            {ONE, ONE, Integer.MIN_VALUE, 0},
        };
        for (int i = 0; i < cases.length; i++) {
            Object[] c = cases[i];
            boolean weak = i % 2 == 1;
            boolean done = weak
                    ? ref.weakCompareAndSet((Integer) c[0], (Integer) c[1], (Integer) c[2], (Integer) c[3])
                    : ref.compareAndSet((Integer) c[0], (Integer) c[1], (Integer) c[2], (Integer) c[3]);
            System.out.println("stamped " + (weak ? "weak " : "") + "cas(" + name(c[0]) + "->" + name(c[1]) + ", "
                    + c[2] + "->" + c[3] + ") = " + done + ": " + name(ref.getReference()) + "/" + ref.getStamp());
        }
        System.out.println("attemptStamp(ONE_EQUAL, 9) = " + ref.attemptStamp(ONE_EQUAL, 9) + " stamp " + ref.getStamp());
        System.out.println("attemptStamp(ONE, 9) = " + ref.attemptStamp(ONE, 9) + " stamp " + ref.getStamp());
        System.out.println("attemptStamp(ONE, 9) again = " + ref.attemptStamp(ONE, 9));
        int[] holder = new int[] {-5, -5};
        Integer got = ref.get(holder);
        System.out.println("get = " + name(got) + " holder " + holder[0] + "," + holder[1]);
        ref.set(null, -1);
        System.out.println("set(null, -1): " + name(ref.getReference()) + "/" + ref.getStamp());
        ref.set(TWO, -1);
        System.out.println("set(TWO, -1): " + name(ref.getReference()) + "/" + ref.getStamp());
        try {
            ref.get(null);
            System.out.println("get(null) returned");
        } catch (NullPointerException e) {
            System.out.println("get(null): NullPointerException");
        }
        AtomicStampedReference<String> strings = new AtomicStampedReference<String>("a", 1);
        System.out.println("cas with an equal string = "
                + strings.compareAndSet(new String("a"), "b", 1, 2) + ", with the same = "
                + strings.compareAndSet("a", "b", 1, 2) + ": " + strings.getReference() + "/" + strings.getStamp());
    }

    static void markable() {
        AtomicMarkableReference<Integer> ref = new AtomicMarkableReference<Integer>(ONE, false);
        Object[][] cases = {
            {ONE_EQUAL, TWO, false, true},
            {ONE, TWO, true, true},
            {ONE, TWO, false, true},
            {TWO, TWO, true, true},
            {TWO, null, true, false},
            {null, null, false, true},
            {null, ONE, true, false},
        };
        for (int i = 0; i < cases.length; i++) {
            Object[] c = cases[i];
            boolean weak = i % 2 == 1;
            boolean done = weak
                    ? ref.weakCompareAndSet((Integer) c[0], (Integer) c[1], (Boolean) c[2], (Boolean) c[3])
                    : ref.compareAndSet((Integer) c[0], (Integer) c[1], (Boolean) c[2], (Boolean) c[3]);
            System.out.println("markable " + (weak ? "weak " : "") + "cas(" + name(c[0]) + "->" + name(c[1]) + ", "
                    + c[2] + "->" + c[3] + ") = " + done + ": " + name(ref.getReference()) + "/" + ref.isMarked());
        }
        System.out.println("attemptMark(ONE_EQUAL, true) = " + ref.attemptMark(ONE_EQUAL, true) + " " + ref.isMarked());
        System.out.println("attemptMark(ONE, true) = " + ref.attemptMark(ONE, true) + " " + ref.isMarked());
        System.out.println("attemptMark(ONE, true) again = " + ref.attemptMark(ONE, true));
        boolean[] holder = new boolean[2];
        Integer got = ref.get(holder);
        System.out.println("get = " + name(got) + " holder " + holder[0] + "," + holder[1]);
        ref.set(TWO, false);
        System.out.println("set(TWO, false): " + name(ref.getReference()) + "/" + ref.isMarked());
        try {
            ref.get(null);
            System.out.println("get(null) returned");
        } catch (NullPointerException e) {
            System.out.println("get(null): NullPointerException");
        }
    }

    static final int THREADS = 4;
    static final int ROUNDS = 300;

    /** Each thread adds ROUNDS to the reference and the stamp together and flips the mark as often. */
    static void contended() throws InterruptedException {
        final AtomicStampedReference<Integer> stamped = new AtomicStampedReference<Integer>(new Integer(0), 0);
        final AtomicMarkableReference<Integer> marked = new AtomicMarkableReference<Integer>(new Integer(0), false);
        final int[] torn = new int[1];
        Thread[] threads = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            threads[t] = new Thread() {
                public void run() {
                    int[] stamp = new int[1];
                    boolean[] mark = new boolean[1];
                    for (int i = 0; i < ROUNDS; i++) {
                        for (;;) {
                            Integer value = stamped.get(stamp);
                            if (value.intValue() != stamp[0]) {
                                synchronized (torn) {
                                    torn[0]++;
                                }
                            }
                            if (stamped.compareAndSet(value, new Integer(value.intValue() + 1), stamp[0], stamp[0] + 1)) {
                                break;
                            }
                        }
                        for (;;) {
                            Integer value = marked.get(mark);
                            if (marked.compareAndSet(value, new Integer(value.intValue() + 1), mark[0], !mark[0])) {
                                break;
                            }
                        }
                    }
                }
            };
        }
        for (Thread thread : threads) {
            thread.start();
        }
        for (Thread thread : threads) {
            thread.join(120000);
            if (thread.isAlive()) {
                System.out.println("a thread did not finish");
                return;
            }
        }
        System.out.println("contended stamped: " + stamped.getReference() + "/" + stamped.getStamp() + ", torn reads "
                + torn[0]);
        System.out.println("contended markable: " + marked.getReference() + "/" + marked.isMarked());
    }

    public static void main(String[] args) throws Exception {
        stamped();
        markable();
        contended();
    }
}
