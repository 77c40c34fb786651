// One thread's locking: synchronized methods and blocks nest and count, a monitor entered twice
// and waited on is still held twice afterwards, wait and notify without the monitor throw
// IllegalMonitorStateException, and an exception leaving a synchronized block or method
// releases the lock.
public class MonitorBasics {
    private int count;

    synchronized void bump() {
        count++;
    }

    synchronized int nested(int depth) {
        if (depth == 0) return count;
        bump();
        return nested(depth - 1);
    }

    static synchronized String staticLocked() {
        return "static ok";
    }

    synchronized void throwInside() {
        bump();
        throw new IllegalStateException("from a synchronized method");
    }

    static String notifyOutcome(Object lock) {
        try {
            lock.notify();
            return "notify ok";
        } catch (IllegalMonitorStateException e) {
            return "notify: " + e.getClass().getName();
        }
    }

    static String waitOutcome(Object lock, long millis) {
        try {
            lock.wait(millis);
            return "wait returned";
        } catch (IllegalMonitorStateException e) {
            return "wait: " + e.getClass().getName();
        } catch (IllegalArgumentException e) {
            return "wait: " + e.getClass().getName();
        } catch (InterruptedException e) {
            return "wait: interrupted";
        }
    }

    public static void main(String[] args) throws Exception {
        MonitorBasics basics = new MonitorBasics();
        for (int i = 0; i < 1000; i++) basics.bump();
        System.out.println("count " + basics.count);
        System.out.println("nested " + basics.nested(50));
        System.out.println(staticLocked());

        Object lock = new Object();
        System.out.println("never locked: " + notifyOutcome(lock));
        System.out.println("never locked: " + waitOutcome(lock, 1));
        try {
            lock.notifyAll();
        } catch (IllegalMonitorStateException e) {
            System.out.println("notifyAll: " + e.getClass().getName());
        }

        // Entered twice and waited on: the wait leaves both levels and takes both back.
        synchronized (lock) {
            synchronized (lock) {
                System.out.println("twice: " + waitOutcome(lock, 5));
                System.out.println("inner: " + notifyOutcome(lock));
            }
            System.out.println("after one exit: " + notifyOutcome(lock));
            lock.wait(0, 500000);
            System.out.println("nanos wait returned");
            System.out.println("negative: " + waitOutcome(lock, -1));
        }
        System.out.println("after two exits: " + notifyOutcome(lock));

        // Exceptions leave the monitors they pass.
        try {
            synchronized (lock) {
                synchronized (lock) {
                    throw new RuntimeException("from a block");
                }
            }
        } catch (RuntimeException e) {
            System.out.println("caught " + e.getMessage() + "; " + notifyOutcome(lock));
        }
        try {
            basics.throwInside();
        } catch (IllegalStateException e) {
            System.out.println("caught " + e.getMessage() + "; " + notifyOutcome(basics));
        }
        try {
            synchronized (lock) {
                basics.throwInside();
            }
        } catch (IllegalStateException e) {
            System.out.println("through two monitors; " + notifyOutcome(lock) + ", " + notifyOutcome(basics));
        }
        synchronized (basics) {
            System.out.println("relocked: " + notifyOutcome(basics) + ", count " + basics.count);
        }

        // Many objects, each locked once: every one gets a monitor of its own.
        Object[] many = new Object[3000];
        int held = 0;
        for (int i = 0; i < many.length; i++) {
            many[i] = new Object();
            synchronized (many[i]) {
                if (notifyOutcome(many[i]).equals("notify ok")) held++;
                if (i > 0 && notifyOutcome(many[i - 1]).equals("notify ok")) held = -1000000;
            }
        }
        System.out.println("held " + held);
        System.out.println("identity hash stable: " + (System.identityHashCode(lock) == lock.hashCode()
                && lock.hashCode() == lock.hashCode()));
    }
}
