// AbstractQueuedLongSynchronizer with states above 2^32: a reentrant mutex with a condition,
// a latch, time-outs, queue queries, ownership errors and a serialized state; LockSupport's
// blocker seen from another thread while it parks; ReentrantReadWriteLock's condition queries
// and their exceptions.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.Collection;
import java.util.Date;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.AbstractQueuedLongSynchronizer;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.LockSupport;
import java.util.concurrent.locks.ReentrantLock;
import java.util.concurrent.locks.ReentrantReadWriteLock;

public class QueuedLong {
    static final long HOLD = 1L << 33; // one hold of the mutex: never fits an int

    /** Reentrant: each hold adds HOLD to the state. */
    static class Mutex extends AbstractQueuedLongSynchronizer {
        protected boolean tryAcquire(long arg) {
            long state = getState();
            if (state == 0) {
                if (compareAndSetState(0, arg)) {
                    setExclusiveOwnerThread(Thread.currentThread());
                    return true;
                }
                return false;
            }
            if (getExclusiveOwnerThread() == Thread.currentThread()) {
                setState(state + arg);
                return true;
            }
            return false;
        }

        protected boolean tryRelease(long arg) {
            if (getExclusiveOwnerThread() != Thread.currentThread()) {
                throw new IllegalMonitorStateException();
            }
            long state = getState() - arg;
            if (state == 0) {
                setExclusiveOwnerThread(null);
            }
            setState(state);
            return state == 0;
        }

        protected boolean isHeldExclusively() {
            return getExclusiveOwnerThread() == Thread.currentThread();
        }

        ConditionObject newCondition() {
            return new ConditionObject();
        }

        long state() {
            return getState();
        }
    }

    /** Opens when count reaches 0; the count starts above 2^32. */
    static class Latch extends AbstractQueuedLongSynchronizer {
        Latch(long count) {
            setState(count);
        }

        protected long tryAcquireShared(long arg) {
            return getState() == 0 ? 1 : -1;
        }

        protected boolean tryReleaseShared(long arg) {
            for (;;) {
                long state = getState();
                if (state == 0) {
                    return false;
                }
                long next = Math.max(0, state - arg);
                if (compareAndSetState(state, next)) {
                    return next == 0;
                }
            }
        }
    }

    static String tail(Object synchronizer) {
        String text = synchronizer.toString();
        return text.substring(text.indexOf('['));
    }

    /** Polls until the thread parks with a blocker; false when the generous time-out passes first. */
    static boolean awaitWaiting(Thread thread) throws InterruptedException {
        long deadline = System.currentTimeMillis() + 120000;
        while (System.currentTimeMillis() < deadline) {
            Thread.State state = thread.getState();
            if ((state == Thread.State.WAITING || state == Thread.State.TIMED_WAITING)
                    && LockSupport.getBlocker(thread) != null) {
                return true;
            }
            Thread.sleep(1);
        }
        return false;
    }

    /** The exception without the host's own text for a NullPointerException. */
    static String describe(Exception e) {
        return e instanceof NullPointerException ? e.getClass().getName() : e.toString();
    }

    static void finish(Thread thread) throws InterruptedException {
        thread.join(120000);
        if (thread.isAlive()) {
            System.out.println("thread " + thread.getName() + " did not finish");
        }
    }

    static void mutex() throws Exception {
        final Mutex mutex = new Mutex();
        final Mutex.ConditionObject ready = mutex.newCondition();
        final long[] seen = new long[2];
        mutex.acquire(HOLD);
        mutex.acquire(HOLD);
        System.out.println("held twice: " + tail(mutex));
        mutex.release(HOLD);
        mutex.release(HOLD);
        Thread waiter = new Thread("waiter") {
            public void run() {
                mutex.acquire(HOLD);
                mutex.acquire(HOLD);
                try {
                    ready.await();
                    seen[0] = mutex.state();
                } catch (InterruptedException e) {
                    seen[0] = -1;
                } finally {
                    mutex.release(HOLD);
                    mutex.release(HOLD);
                }
            }
        };
        waiter.start();
        awaitWaiting(waiter);
        mutex.acquire(HOLD);
        long deadline = System.currentTimeMillis() + 120000;
        while (!mutex.hasWaiters(ready) && System.currentTimeMillis() < deadline) {
            mutex.release(HOLD);
            Thread.sleep(1);
            mutex.acquire(HOLD);
        }
        System.out.println("hasWaiters " + mutex.hasWaiters(ready) + ", length " + mutex.getWaitQueueLength(ready)
                + ", waiting " + (mutex.getWaitingThreads(ready).contains(waiter)) + ", state while held " + mutex.state());
        ready.signal();
        System.out.println("after signal: hasWaiters " + mutex.hasWaiters(ready) + ", queued " + mutex.isQueued(waiter));
        mutex.release(HOLD);
        finish(waiter);
        System.out.println("waiter saw state " + seen[0] + " after await; now " + tail(mutex));

        // a queued contender, seen by the queue queries, and a time-out
        mutex.acquire(HOLD);
        Thread contender = new Thread("contender") {
            public void run() {
                mutex.acquire(HOLD);
                seen[1] = mutex.state();
                mutex.release(HOLD);
            }
        };
        contender.start();
        deadline = System.currentTimeMillis() + 120000;
        while (!mutex.hasQueuedThreads() && System.currentTimeMillis() < deadline) {
            Thread.sleep(1);
        }
        awaitWaiting(contender);
        Collection<Thread> queued = mutex.getQueuedThreads();
        System.out.println("queued " + mutex.getQueueLength() + " first " + (mutex.getFirstQueuedThread() == contender)
                + " exclusive " + mutex.getExclusiveQueuedThreads().contains(contender) + " shared "
                + mutex.getSharedQueuedThreads().size() + " all " + queued.contains(contender) + " contended "
                + mutex.hasContended() + " " + tail(mutex));
        System.out.println("blocker of the queued thread is the synchronizer: " + (LockSupport.getBlocker(contender) == mutex));
        final boolean[] timed = new boolean[1];
        Thread impatient = new Thread("impatient") {
            public void run() {
                try {
                    timed[0] = mutex.tryAcquireNanos(HOLD, TimeUnit.MILLISECONDS.toNanos(20));
                } catch (InterruptedException e) {
                    System.out.println("unexpected interrupt");
                }
            }
        };
        impatient.start();
        finish(impatient);
        System.out.println("tryAcquireNanos against a held mutex: " + timed[0]);
        mutex.release(HOLD);
        finish(contender);
        System.out.println("contender saw state " + seen[1] + "; now " + tail(mutex));

        // ownership errors
        Mutex other = new Mutex();
        Object[] checks = {"await unheld", "signal unheld", "hasWaiters unheld", "foreign condition", "null condition",
                "release unheld"};
        for (Object check : checks) {
            try {
                if (check.equals("await unheld")) {
                    ready.await();
                } else if (check.equals("signal unheld")) {
                    ready.signal();
                } else if (check.equals("hasWaiters unheld")) {
                    mutex.hasWaiters(ready);
                } else if (check.equals("foreign condition")) {
                    other.getWaitQueueLength(ready);
                } else if (check.equals("null condition")) {
                    other.owns(null);
                } else {
                    mutex.release(HOLD);
                }
                System.out.println(check + ": no exception");
            } catch (Exception e) {
                System.out.println(check + ": " + describe(e));
            }
        }
        System.out.println("owns " + mutex.owns(ready) + " " + other.owns(ready));

        // a timed await that runs out, and one with a deadline in the past
        mutex.acquire(HOLD);
        System.out.println("awaitNanos left <= 0: " + (ready.awaitNanos(TimeUnit.MILLISECONDS.toNanos(5)) <= 0)
                + ", await " + ready.await(1, TimeUnit.MILLISECONDS) + ", awaitUntil past "
                + ready.awaitUntil(new Date(System.currentTimeMillis() - 1000)) + ", state " + mutex.state());
        mutex.release(HOLD);

        // the state is the serialized form; the queue is not
        mutex.acquire(HOLD);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(new SerialMutex(mutex.state()));
        out.close();
        mutex.release(HOLD);
        SerialMutex back = (SerialMutex) new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
        System.out.println("read back: " + tail(back));
    }

    static class SerialMutex extends Mutex {
        SerialMutex(long state) {
            setState(state);
        }
    }

    static void latch() throws Exception {
        final Latch latch = new Latch((1L << 32) + 2);
        final int[] passed = new int[1];
        Thread[] waiters = new Thread[2];
        for (int i = 0; i < waiters.length; i++) {
            waiters[i] = new Thread("latch" + i) {
                public void run() {
                    try {
                        latch.acquireSharedInterruptibly(1);
                        synchronized (passed) {
                            passed[0]++;
                        }
                    } catch (InterruptedException e) {
                        System.out.println("unexpected interrupt");
                    }
                }
            };
            waiters[i].start();
        }
        for (Thread waiter : waiters) {
            awaitWaiting(waiter);
        }
        System.out.println("latch " + tail(latch) + " queued " + latch.getQueueLength() + " shared "
                + latch.getSharedQueuedThreads().size());
        System.out.println("release 2: " + latch.releaseShared(2) + " " + tail(latch));
        System.out.println("tryAcquireSharedNanos closed: " + latch.tryAcquireSharedNanos(1, 1000));
        System.out.println("release 2^32: " + latch.releaseShared(1L << 32));
        for (Thread waiter : waiters) {
            finish(waiter);
        }
        System.out.println("passed " + passed[0] + " " + tail(latch) + ", again " + latch.releaseShared(1)
                + ", open acquire " + latch.tryAcquireSharedNanos(1, 0));
        Thread.currentThread().interrupt();
        try {
            latch.acquireSharedInterruptibly(1);
            System.out.println("interrupted acquire: no exception");
        } catch (InterruptedException e) {
            System.out.println("interrupted acquire: " + e);
        }
    }

    static void blockers() throws Exception {
        final Object blocker = new Object();
        final boolean[] go = new boolean[1];
        Thread parker = new Thread("parker") {
            public void run() {
                while (!goNow(go)) {
                    LockSupport.park(blocker);
                }
            }
        };
        System.out.println("own blocker " + LockSupport.getBlocker(Thread.currentThread()));
        parker.start();
        long deadline = System.currentTimeMillis() + 120000;
        while ((parker.getState() != Thread.State.WAITING || LockSupport.getBlocker(parker) == null)
                && System.currentTimeMillis() < deadline) {
            Thread.sleep(1);
        }
        System.out.println("parker " + parker.getState() + ", blocker seen " + (LockSupport.getBlocker(parker) == blocker));
        synchronized (go) {
            go[0] = true;
        }
        LockSupport.unpark(parker);
        finish(parker);
        System.out.println("after park: " + LockSupport.getBlocker(parker));
        LockSupport.parkNanos(blocker, 1000000);
        LockSupport.parkNanos(blocker, -1);
        LockSupport.parkUntil(blocker, System.currentTimeMillis() - 1);
        LockSupport.unpark(Thread.currentThread());
        LockSupport.park(blocker);
        System.out.println("own blocker after the parks " + LockSupport.getBlocker(Thread.currentThread()));
        try {
            LockSupport.getBlocker(null);
            System.out.println("getBlocker(null) returned");
        } catch (NullPointerException e) {
            System.out.println("getBlocker(null): NullPointerException");
        }

        // the library's own waits name what they wait for
        final ReentrantLock lock = new ReentrantLock();
        final Condition condition = lock.newCondition();
        lock.lock();
        Thread locker = new Thread("locker") {
            public void run() {
                lock.lock();
                try {
                    condition.await();
                } catch (InterruptedException e) {
                    System.out.println("unexpected interrupt");
                } finally {
                    lock.unlock();
                }
            }
        };
        locker.start();
        awaitWaiting(locker);
        Object seen = LockSupport.getBlocker(locker);
        System.out.println("blocker of lock(): " + (seen == null ? null : seen.getClass().getName()));
        lock.unlock();
        deadline = System.currentTimeMillis() + 120000;
        for (;;) {
            lock.lock();
            boolean waits = lock.hasWaiters(condition);
            lock.unlock();
            if (waits || System.currentTimeMillis() >= deadline) {
                break;
            }
            Thread.sleep(1);
        }
        System.out.println("await() parks with a blocker: " + awaitWaiting(locker));
        lock.lock();
        condition.signal();
        lock.unlock();
        finish(locker);
    }

    static boolean goNow(boolean[] go) {
        synchronized (go) {
            return go[0];
        }
    }

    static class Lock extends ReentrantReadWriteLock {
        Collection<Thread> waiting(Condition condition) {
            return getWaitingThreads(condition);
        }
    }

    static void readWriteConditions() throws Exception {
        final Lock rw = new Lock();
        final Condition written = rw.writeLock().newCondition();
        Condition foreign = new ReentrantLock().newCondition();
        Condition stranger = new Condition() {
            public void await() {
            }

            public void awaitUninterruptibly() {
            }

            public long awaitNanos(long nanos) {
                return 0;
            }

            public boolean await(long time, TimeUnit unit) {
                return false;
            }

            public boolean awaitUntil(Date deadline) {
                return false;
            }

            public void signal() {
            }

            public void signalAll() {
            }
        };
        Object[][] checks = {
            {"unheld", written}, {"null", null}, {"foreign", foreign}, {"not a library condition", stranger},
            {"read lock held", written},
        };
        for (Object[] check : checks) {
            Condition condition = (Condition) check[1];
            boolean read = check[0].equals("read lock held");
            if (read) {
                rw.readLock().lock();
            }
            for (int query = 0; query < 3; query++) {
                try {
                    Object answer = query == 0 ? (Object) rw.hasWaiters(condition)
                            : query == 1 ? (Object) rw.getWaitQueueLength(condition) : rw.waiting(condition);
                    System.out.println(check[0] + " query " + query + ": " + answer);
                } catch (Exception e) {
                    System.out.println(check[0] + " query " + query + ": " + describe(e));
                }
            }
            if (read) {
                rw.readLock().unlock();
            }
        }
        try {
            rw.readLock().newCondition();
        } catch (UnsupportedOperationException e) {
            System.out.println("read lock condition: UnsupportedOperationException");
        }
        Thread waiter = new Thread("rw waiter") {
            public void run() {
                rw.writeLock().lock();
                try {
                    written.await();
                } catch (InterruptedException e) {
                    System.out.println("unexpected interrupt");
                } finally {
                    rw.writeLock().unlock();
                }
            }
        };
        rw.writeLock().lock();
        System.out.println("held, none waiting: " + rw.hasWaiters(written) + " " + rw.getWaitQueueLength(written) + " "
                + rw.waiting(written));
        rw.writeLock().unlock();
        waiter.start();
        long deadline = System.currentTimeMillis() + 120000;
        for (;;) {
            rw.writeLock().lock();
            boolean waits = rw.hasWaiters(written);
            rw.writeLock().unlock();
            if (waits || System.currentTimeMillis() >= deadline) {
                break;
            }
            Thread.sleep(1);
        }
        rw.writeLock().lock();
        System.out.println("one waiting: " + rw.hasWaiters(written) + " " + rw.getWaitQueueLength(written) + " "
                + rw.waiting(written).contains(waiter));
        written.signalAll();
        System.out.println("after signalAll: " + rw.hasWaiters(written) + " " + rw.getWaitQueueLength(written));
        rw.writeLock().unlock();
        finish(waiter);
    }

    public static void main(String[] args) throws Exception {
        mutex();
        latch();
        blockers();
        readWriteConditions();
    }
}
