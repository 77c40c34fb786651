// An interrupt that comes before the wait or sleep is not lost: InterruptedException at once,
// the state cleared. A park returns at once and leaves the interrupt set for the next sleep.
import java.util.concurrent.locks.LockSupport;

public class Interrupts {
    public static void main(String[] args) throws Exception {
        Object lock = new Object();
        Thread self = Thread.currentThread();

        self.interrupt();
        synchronized (lock) {
            try {
                lock.wait();
                System.out.println("wait returned");
            } catch (InterruptedException e) {
                System.out.println("interrupt then wait: InterruptedException, interrupted " + self.isInterrupted());
            }
        }

        self.interrupt();
        try {
            Thread.sleep(600000);
            System.out.println("sleep returned");
        } catch (InterruptedException e) {
            System.out.println("interrupt then sleep: InterruptedException, interrupted " + self.isInterrupted());
        }

        self.interrupt();
        synchronized (lock) {
            try {
                lock.wait(600000);
                System.out.println("timed wait returned");
            } catch (InterruptedException e) {
                System.out.println("interrupt then timed wait: InterruptedException");
            }
        }

        self.interrupt();
        LockSupport.park();
        System.out.println("interrupt then park: returned, interrupted " + self.isInterrupted());
        LockSupport.park();
        System.out.println("a second park returns too, interrupted " + self.isInterrupted());
        try {
            Thread.sleep(600000);
            System.out.println("sleep returned");
        } catch (InterruptedException e) {
            System.out.println("then sleep: InterruptedException, interrupted " + self.isInterrupted());
        }

        // Interrupted from another thread while parked.
        final Thread main = self;
        Thread interrupter = new Thread() {
            public void run() {
                try {
                    while (main.getState() != Thread.State.WAITING) {
                        Thread.sleep(5);
                    }
                } catch (InterruptedException e) {
                    return;
                }
                main.interrupt();
            }
        };
        interrupter.start();
        LockSupport.park();
        System.out.println("parked, interrupted by another thread: " + Thread.interrupted());
        interrupter.join();
    }
}
