// wait and notify without owning the monitor throw IllegalMonitorStateException.
public class Monitors {
    public static void main(String[] args) throws Exception {
        Object lock = new Object();
        try {
            lock.wait();
            System.out.println("wait returned");
        } catch (IllegalMonitorStateException e) {
            System.out.println("wait: IllegalMonitorStateException");
        }
        try {
            lock.notify();
            System.out.println("notify returned");
        } catch (IllegalMonitorStateException e) {
            System.out.println("notify: IllegalMonitorStateException");
        }
        try {
            lock.notifyAll();
            System.out.println("notifyAll returned");
        } catch (IllegalMonitorStateException e) {
            System.out.println("notifyAll: IllegalMonitorStateException");
        }
        synchronized (lock) {
            lock.notify();
            lock.wait(1);
        }
        System.out.println("owner may notify and wait: " + Thread.holdsLock(lock));
    }
}
