// 16 threads contending on a few monitors: counters under their locks, and a turn handed
// round with wait/notifyAll, reach the right counts.
public class Stress {
    static final int THREADS = 16;
    static final int ROUNDS = 40;
    static final int LOCKS = 3;
    static final Object[] locks = new Object[LOCKS];
    static final int[] counters = new int[LOCKS];
    static final Object turnLock = new Object();
    static int turn;
    static int handOffs;

    public static void main(String[] args) throws Exception {
        for (int i = 0; i < LOCKS; i++) {
            locks[i] = new Object();
        }
        Thread[] threads = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            final int index = t;
            threads[t] = new Thread() {
                public void run() {
                    try {
                        for (int round = 0; round < ROUNDS; round++) {
                            for (int k = 0; k < LOCKS; k++) {
                                synchronized (locks[k]) {
                                    counters[k]++;
                                }
                            }
                            synchronized (turnLock) {
                                while (turn % THREADS != index) {
                                    turnLock.wait();
                                }
                                turn++;
                                handOffs++;
                                turnLock.notifyAll();
                            }
                        }
                    } catch (InterruptedException e) {
                        System.out.println("interrupted");
                    }
                }
            };
        }
        for (int t = 0; t < THREADS; t++) {
            threads[t].start();
        }
        for (int t = 0; t < THREADS; t++) {
            threads[t].join();
        }
        for (int k = 0; k < LOCKS; k++) {
            System.out.println("counter " + k + ": " + counters[k]);
        }
        System.out.println("hand-offs: " + handOffs + ", turn " + turn);
    }
}
