import java.lang.management.ManagementFactory;
import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;
import java.util.concurrent.locks.LockSupport;

// A thread waiting to enter a monitor another thread holds is BLOCKED, in Thread.getState and in
// ThreadMXBean's thread information (with the lock and its owner); in wait, join, sleep and park
// it is WAITING or TIMED_WAITING; once it has the monitor it is RUNNABLE again.
public class Blocked {
    static final Object lock = new Object();
    static final Object other = new Object();
    static volatile boolean entered;
    static volatile boolean release;

    static void awaitState(Thread thread, Thread.State state) throws InterruptedException {
        // Generous: the emulator is slow; a wrong state never turns up and the test times out.
        for (int i = 0; i < 60000 && thread.getState() != state; i++) {
            Thread.sleep(5);
        }
        System.out.println(thread.getName() + ": " + thread.getState());
    }

    static void describe(ThreadMXBean bean, Thread thread, Object expectedLock, Thread expectedOwner) {
        ThreadInfo info = bean.getThreadInfo(thread.getId());
        String lockName = expectedLock.getClass().getName() + '@' + Integer.toHexString(System.identityHashCode(expectedLock));
        System.out.println("  info state " + info.getThreadState() + ", lock " + lockName.equals(info.getLockName())
                + ", owner " + expectedOwner.getName().equals(info.getLockOwnerName()) + " "
                + (info.getLockOwnerId() == expectedOwner.getId()));
    }

    public static void main(String[] args) throws Exception {
        ThreadMXBean bean = ManagementFactory.getThreadMXBean();
        Thread contender = new Thread("contender") {
            public void run() {
                synchronized (lock) {
                    entered = true;
                }
            }
        };
        synchronized (lock) {
            contender.start();
            awaitState(contender, Thread.State.BLOCKED);
            describe(bean, contender, lock, Thread.currentThread());
            System.out.println("  entered while blocked: " + entered);
        }
        contender.join();
        System.out.println("contender entered: " + entered + ", " + contender.getState());

        // After notify, the waiter needs the monitor back: BLOCKED until the notifier leaves it.
        Thread waiter = new Thread("waiter") {
            public void run() {
                synchronized (other) {
                    while (!release) {
                        try {
                            other.wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                    System.out.println("waiter has the monitor again");
                }
            }
        };
        waiter.start();
        awaitState(waiter, Thread.State.WAITING);
        synchronized (other) {
            release = true;
            other.notifyAll();
            awaitState(waiter, Thread.State.BLOCKED);
            describe(bean, waiter, other, Thread.currentThread());
        }
        waiter.join();

        final Thread sleeper = new Thread("sleeper") {
            public void run() {
                try {
                    Thread.sleep(600000);
                } catch (InterruptedException e) {
                    return;
                }
            }
        };
        sleeper.start();
        awaitState(sleeper, Thread.State.TIMED_WAITING);
        Thread joiner = new Thread("joiner") {
            public void run() {
                try {
                    sleeper.join();
                } catch (InterruptedException e) {
                    return;
                }
            }
        };
        joiner.start();
        awaitState(joiner, Thread.State.WAITING);
        System.out.println("  joiner info " + bean.getThreadInfo(joiner.getId()).getThreadState());
        sleeper.interrupt();
        joiner.join();
        Thread parker = new Thread("parker") {
            public void run() {
                LockSupport.park();
            }
        };
        parker.start();
        awaitState(parker, Thread.State.WAITING);
        LockSupport.unpark(parker);
        parker.join();
        Thread timedParker = new Thread("timed parker") {
            public void run() {
                LockSupport.parkNanos(600000000000L);
            }
        };
        timedParker.start();
        awaitState(timedParker, Thread.State.TIMED_WAITING);
        System.out.println("  timed parker info " + bean.getThreadInfo(timedParker.getId()).getThreadState());
        LockSupport.unpark(timedParker);
        timedParker.join();
        System.out.println("all done: " + timedParker.getState());
    }
}
