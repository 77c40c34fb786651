// Thread start and exit beside a number of live threads: `live` threads wait on a monitor while
// `count` short threads are started and joined one after another. Count instructions with
// ../shared/tools/icount for count = N and count = 0 at several live counts; the difference over
// N is the cost of one start and exit, which should not grow with the live threads.
//   quirn -cp <build>/bench_monitors ThreadExitBench [live] [count]
public class ThreadExitBench {
    static final Object gate = new Object();
    static boolean open;
    static int waiting;

    public static void main(String[] args) throws InterruptedException {
        int live = args.length > 0 ? Integer.parseInt(args[0]) : 50;
        int count = args.length > 1 ? Integer.parseInt(args[1]) : 100;
        Thread[] waiters = new Thread[live];
        for (int i = 0; i < live; i++) {
            waiters[i] = new Thread() {
                public void run() {
                    synchronized (gate) {
                        waiting++;
                        while (!open) {
                            try {
                                gate.wait();
                            } catch (InterruptedException e) {
                                return;
                            }
                        }
                    }
                }
            };
            waiters[i].start();
        }
        // Every waiter counted itself and waits: the short threads meet no start-up traffic.
        while (true) {
            synchronized (gate) {
                if (waiting == live) break;
            }
            Thread.sleep(20);
        }
        final int[] ran = new int[1];
        Runnable body = new Runnable() {
            public void run() {
                ran[0]++;
            }
        };
        long start = System.currentTimeMillis();
        for (int i = 0; i < count; i++) {
            Thread shortLived = new Thread(body);
            shortLived.start();
            shortLived.join();
        }
        long millis = System.currentTimeMillis() - start;
        synchronized (gate) {
            open = true;
            gate.notifyAll();
        }
        for (int i = 0; i < live; i++) waiters[i].join();
        System.out.println(live + " live, " + ran[0] + " short threads: " + millis + " ms");
    }
}
