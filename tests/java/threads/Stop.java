// Thread.stop ends a thread waiting on a monitor, one spinning in a loop without calls and one
// parked again and again; ThreadDeath reaches no uncaught-exception output.
import java.util.concurrent.locks.LockSupport;

public class Stop {
    static final Object lock = new Object();
    static volatile long spins;

    public static void main(String[] args) throws Exception {
        Thread waiter = new Thread("waiter") {
            public void run() {
                try {
                    synchronized (lock) {
                        lock.wait();
                    }
                    System.out.println("waiter: wait returned");
                } catch (InterruptedException e) {
                    System.out.println("waiter: interrupted");
                } catch (ThreadDeath death) {
                    System.out.println("waiter: ThreadDeath, holds the lock " + Thread.holdsLock(lock));
                    throw death;
                }
            }
        };
        waiter.start();
        while (waiter.getState() != Thread.State.WAITING) {
            Thread.sleep(5);
        }
        waiter.stop();
        waiter.join();
        System.out.println("waiter ended: " + !waiter.isAlive());

        Thread spinner = new Thread("spinner") {
            public void run() {
                try {
                    while (true) {
                        spins++;
                    }
                } finally {
                    System.out.println("spinner: left its loop");
                }
            }
        };
        spinner.start();
        while (spins == 0) {
            Thread.sleep(5);
        }
        spinner.stop();
        spinner.join();
        System.out.println("spinner ended: " + !spinner.isAlive());

        Thread parker = new Thread("parker") {
            public void run() {
                try {
                    while (true) {
                        LockSupport.park();
                    }
                } finally {
                    System.out.println("parker: left its loop");
                }
            }
        };
        parker.start();
        while (parker.getState() != Thread.State.WAITING) {
            Thread.sleep(5);
        }
        parker.stop();
        parker.join();
        System.out.println("parker ended: " + !parker.isAlive());
    }
}
