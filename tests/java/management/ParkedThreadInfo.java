// ThreadInfo of a thread parked on a synchronizer, or parked with a blocker of its own, names
// that object as its lock; a runnable thread names none.
import java.lang.management.ManagementFactory;
import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;
import java.util.concurrent.locks.LockSupport;
import java.util.concurrent.locks.ReentrantLock;

public class ParkedThreadInfo {
    static final ReentrantLock lock = new ReentrantLock();
    static final Object blocker = new StringBuilder("blocker");
    static volatile boolean release;

    static Thread start(String name, Runnable body) {
        Thread thread = new Thread(body, name);
        thread.setDaemon(true);
        thread.start();
        return thread;
    }

    static String lockClass(ThreadInfo info) {
        String name = info.getLockName();
        return name == null ? "none" : name.substring(0, name.indexOf('@'));
    }

    static ThreadInfo waitFor(ThreadMXBean bean, Thread thread) throws InterruptedException {
        for (int i = 0; i < 6000; i++) {
            ThreadInfo info = bean.getThreadInfo(thread.getId());
            Thread.State state = info.getThreadState();
            if ((state == Thread.State.WAITING || state == Thread.State.TIMED_WAITING)
                    && info.getLockName() != null) {
                return info;
            }
            Thread.sleep(10);
        }
        throw new AssertionError("thread " + thread.getName() + " never waited");
    }

    public static void main(String[] args) throws Exception {
        ThreadMXBean bean = ManagementFactory.getThreadMXBean();
        lock.lock();
        Thread locker = start("locker", new Runnable() {
            public void run() {
                lock.lock();
                lock.unlock();
            }
        });
        Thread parker = start("parker", new Runnable() {
            public void run() {
                while (!release) {
                    LockSupport.park(blocker);
                }
            }
        });
        System.out.println("locker: " + lockClass(waitFor(bean, locker)));
        System.out.println("parker: " + lockClass(waitFor(bean, parker)));
        System.out.println("main: " + lockClass(bean.getThreadInfo(Thread.currentThread().getId())));
        lock.unlock();
        locker.join();
        release = true;
        LockSupport.unpark(parker);
        parker.join();
        System.out.println("all ended");
    }
}
