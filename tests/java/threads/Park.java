// Park and unpark: a permit given before park lets park return; two unparks leave one permit;
// a timed park ends by itself.
import java.util.concurrent.locks.LockSupport;

public class Park {
    public static void main(String[] args) throws Exception {
        final Thread main = Thread.currentThread();
        LockSupport.unpark(main);
        LockSupport.park();
        System.out.println("unpark before park: park returned");

        LockSupport.unpark(main);
        LockSupport.unpark(main);
        LockSupport.park();
        System.out.println("two unparks: the first park returned");
        Thread releaser = new Thread() {
            public void run() {
                try {
                    while (main.getState() != Thread.State.WAITING) {
                        Thread.sleep(5);
                    }
                } catch (InterruptedException e) {
                    return;
                }
                System.out.println("the second park waits");
                LockSupport.unpark(main);
            }
        };
        releaser.start();
        LockSupport.park();
        System.out.println("released by unpark");
        releaser.join();

        LockSupport.parkNanos(1000000L);
        LockSupport.parkNanos(0L);
        LockSupport.parkUntil(System.currentTimeMillis() - 1000);
        System.out.println("timed parks returned");

        // A parked thread is woken by unpark from another thread.
        final boolean[] woke = new boolean[1];
        Thread parked = new Thread() {
            public void run() {
                LockSupport.park();
                woke[0] = true;
            }
        };
        parked.start();
        while (parked.getState() != Thread.State.WAITING) {
            Thread.sleep(5);
        }
        LockSupport.unpark(parked);
        parked.join();
        System.out.println("parked thread woke: " + woke[0]);
    }
}
