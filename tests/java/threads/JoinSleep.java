// join waits for the end of run; sleep(0) returns; an interrupt ends a sleep or a wait with
// InterruptedException and clears the interrupted state; interrupted() answers true once.
public class JoinSleep {
    static final Object lock = new Object();

    static void awaitState(Thread thread, Thread.State state) throws InterruptedException {
        while (thread.getState() != state) {
            Thread.sleep(5);
        }
    }

    public static void main(String[] args) throws Exception {
        final int[] result = new int[1];
        Thread worker = new Thread() {
            public void run() {
                int sum = 0;
                for (int i = 1; i <= 1000; i++) {
                    sum += i;
                }
                result[0] = sum;
            }
        };
        worker.start();
        worker.join();
        System.out.println("joined, result " + result[0] + ", alive " + worker.isAlive());

        Thread.sleep(0);
        System.out.println("sleep(0) returned");

        Thread sleeper = new Thread() {
            public void run() {
                try {
                    Thread.sleep(600000);
                    System.out.println("sleep not interrupted");
                } catch (InterruptedException e) {
                    System.out.println("sleep interrupted: " + e.getClass().getName()
                            + ", still interrupted " + isInterrupted());
                }
            }
        };
        sleeper.start();
        awaitState(sleeper, Thread.State.TIMED_WAITING);
        sleeper.interrupt();
        sleeper.join();

        Thread waiter = new Thread() {
            public void run() {
                synchronized (lock) {
                    try {
                        lock.wait();
                        System.out.println("wait not interrupted");
                    } catch (InterruptedException e) {
                        System.out.println("wait interrupted, still interrupted " + isInterrupted()
                                + ", holds the lock " + Thread.holdsLock(lock));
                    }
                }
            }
        };
        waiter.start();
        awaitState(waiter, Thread.State.WAITING);
        waiter.interrupt();
        waiter.join();

        Thread.currentThread().interrupt();
        System.out.println("interrupted() " + Thread.interrupted() + " then " + Thread.interrupted());
        System.out.println("a dead thread is interrupted: " + waiter.isInterrupted());
    }
}
