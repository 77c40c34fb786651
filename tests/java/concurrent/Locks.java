// ReentrantLock with two Conditions as a bounded buffer between producers and consumers;
// a read-write lock whose readers overlap and whose writer excludes them; tryLock with a
// time-out against a held lock; lockInterruptibly and await ended by interrupt; a latch;
// reentrancy, ownership errors and downgrading.
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;
import java.util.concurrent.locks.ReentrantReadWriteLock;

public class Locks {
    static class Buffer {
        final ReentrantLock lock;
        final Condition notFull;
        final Condition notEmpty;
        final int[] items = new int[4];
        int head;
        int count;

        Buffer(boolean fair) {
            lock = new ReentrantLock(fair);
            notFull = lock.newCondition();
            notEmpty = lock.newCondition();
        }

        void put(int item) throws InterruptedException {
            lock.lock();
            try {
                while (count == items.length) {
                    notFull.await();
                }
                items[(head + count) % items.length] = item;
                count++;
                notEmpty.signal();
            } finally {
                lock.unlock();
            }
        }

        int take() throws InterruptedException {
            lock.lock();
            try {
                while (count == 0) {
                    notEmpty.await();
                }
                int item = items[head];
                head = (head + 1) % items.length;
                count--;
                notFull.signal();
                return item;
            } finally {
                lock.unlock();
            }
        }
    }

    static void buffer(boolean fair) throws Exception {
        final Buffer buffer = new Buffer(fair);
        final int producers = 3;
        final int perProducer = 300;
        final long[] sums = new long[2];
        Thread[] threads = new Thread[producers + 2];
        for (int p = 0; p < producers; p++) {
            final int base = p * 1000;
            threads[p] = new Thread() {
                public void run() {
                    try {
                        for (int i = 1; i <= perProducer; i++) {
                            buffer.put(base + i);
                        }
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            };
        }
        for (int c = 0; c < 2; c++) {
            final int index = c;
            threads[producers + c] = new Thread() {
                public void run() {
                    try {
                        for (int i = 0; i < producers * perProducer / 2; i++) {
                            sums[index] += buffer.take();
                        }
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            };
        }
        for (Thread t : threads) {
            t.start();
        }
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("buffer (fair " + fair + "): sum " + (sums[0] + sums[1]) + ", left " + buffer.count
                + ", locked " + buffer.lock.isLocked() + ", queued " + buffer.lock.hasQueuedThreads());
    }

    static void readWrite() throws Exception {
        final ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        final int[] data = new int[2];
        final AtomicInteger readersInside = new AtomicInteger();
        final AtomicInteger maxReaders = new AtomicInteger();
        final AtomicInteger violations = new AtomicInteger();
        final CountDownLatch bothReading = new CountDownLatch(2);
        Thread[] together = new Thread[2];
        for (int r = 0; r < 2; r++) {
            together[r] = new Thread() {
                public void run() {
                    rw.readLock().lock();
                    try {
                        int inside = readersInside.incrementAndGet();
                        for (int most = maxReaders.get(); inside > most; most = maxReaders.get()) {
                            if (maxReaders.compareAndSet(most, inside)) {
                                break;
                            }
                        }
                        bothReading.countDown();
                        bothReading.await(); // both readers hold the read lock at once
                        readersInside.decrementAndGet();
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    } finally {
                        rw.readLock().unlock();
                    }
                }
            };
            together[r].start();
        }
        for (Thread t : together) {
            t.join();
        }
        Thread[] threads = new Thread[4];
        for (int r = 0; r < 2; r++) {
            threads[r] = new Thread() {
                public void run() {
                    for (int i = 0; i < 400; i++) {
                        rw.readLock().lock();
                        try {
                            if (data[0] != data[1]) {
                                violations.incrementAndGet();
                            }
                        } finally {
                            rw.readLock().unlock();
                        }
                    }
                }
            };
        }
        for (int w = 2; w < 4; w++) {
            threads[w] = new Thread() {
                public void run() {
                    for (int i = 0; i < 300; i++) {
                        rw.writeLock().lock();
                        try {
                            data[0]++;
                            Thread.yield();
                            data[1]++;
                        } finally {
                            rw.writeLock().unlock();
                        }
                    }
                }
            };
        }
        for (Thread t : threads) {
            t.start();
        }
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("read-write: readers together " + maxReaders.get() + ", writes " + data[0] + "/" + data[1]
                + ", torn reads " + violations.get());

        rw.writeLock().lock();
        rw.writeLock().lock();
        rw.readLock().lock(); // downgrade
        System.out.println("write holds " + rw.getWriteHoldCount() + ", read holds " + rw.getReadHoldCount()
                + ", write locked " + rw.isWriteLocked() + ", by me " + rw.isWriteLockedByCurrentThread());
        rw.writeLock().unlock();
        rw.writeLock().unlock();
        final boolean[] other = new boolean[2];
        Thread probe = new Thread() {
            public void run() {
                other[0] = rw.readLock().tryLock();
                if (other[0]) {
                    rw.readLock().unlock();
                }
                other[1] = rw.writeLock().tryLock();
            }
        };
        probe.start();
        probe.join();
        System.out.println("after downgrading: another reader " + other[0] + ", another writer " + other[1]
                + ", read locks " + rw.getReadLockCount());
        rw.readLock().unlock();
        try {
            rw.readLock().unlock();
        } catch (IllegalMonitorStateException e) {
            System.out.println("read unlock without a hold: IllegalMonitorStateException");
        }
        try {
            rw.writeLock().unlock();
        } catch (IllegalMonitorStateException e) {
            System.out.println("write unlock without a hold: IllegalMonitorStateException");
        }
    }

    static void timedAndInterrupted() throws Exception {
        final ReentrantLock lock = new ReentrantLock();
        final CountDownLatch holding = new CountDownLatch(1);
        final CountDownLatch release = new CountDownLatch(1);
        Thread holder = new Thread() {
            public void run() {
                lock.lock();
                try {
                    holding.countDown();
                    release.await();
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                } finally {
                    lock.unlock();
                }
            }
        };
        holder.start();
        holding.await();
        System.out.println("tryLock while held: " + lock.tryLock());
        System.out.println("tryLock 50 ms while held: " + lock.tryLock(50, TimeUnit.MILLISECONDS));

        final String[] outcome = new String[1];
        Thread waiter = new Thread() {
            public void run() {
                try {
                    lock.lockInterruptibly();
                    outcome[0] = "acquired";
                    lock.unlock();
                } catch (InterruptedException e) {
                    outcome[0] = "InterruptedException, interrupted now " + Thread.currentThread().isInterrupted();
                }
            }
        };
        waiter.start();
        while (!lock.hasQueuedThread(waiter)) {
            Thread.sleep(5);
        }
        waiter.interrupt();
        waiter.join();
        System.out.println("lockInterruptibly interrupted: " + outcome[0] + ", queue " + lock.getQueueLength());

        Thread timed = new Thread() {
            public void run() {
                try {
                    outcome[0] = "tryLock 60 s: " + lock.tryLock(60, TimeUnit.SECONDS);
                    lock.unlock();
                } catch (InterruptedException e) {
                    outcome[0] = "interrupted";
                }
            }
        };
        timed.start();
        while (!lock.hasQueuedThread(timed)) {
            Thread.sleep(5);
        }
        release.countDown();
        timed.join();
        holder.join();
        System.out.println(outcome[0]);

        Thread.currentThread().interrupt();
        try {
            lock.lockInterruptibly();
            System.out.println("lockInterruptibly with interrupt set: acquired");
        } catch (InterruptedException e) {
            System.out.println("lockInterruptibly with interrupt set: InterruptedException, locked " + lock.isLocked());
        }

        final Condition condition = lock.newCondition();
        Thread awaiting = new Thread() {
            public void run() {
                lock.lock();
                try {
                    condition.await();
                    outcome[0] = "signalled";
                } catch (InterruptedException e) {
                    outcome[0] = "await interrupted, holds the lock again: " + lock.isHeldByCurrentThread();
                } finally {
                    lock.unlock();
                }
            }
        };
        awaiting.start();
        for (;;) {
            lock.lock();
            try {
                if (lock.hasWaiters(condition)) {
                    break;
                }
            } finally {
                lock.unlock();
            }
            Thread.sleep(5);
        }
        awaiting.interrupt();
        awaiting.join();
        System.out.println(outcome[0]);

        lock.lock();
        try {
            long left = condition.awaitNanos(TimeUnit.MILLISECONDS.toNanos(30));
            System.out.println("awaitNanos timed out: " + (left <= 0) + ", holds " + lock.getHoldCount());
            System.out.println("await 10 ms: " + condition.await(10, TimeUnit.MILLISECONDS));
        } finally {
            lock.unlock();
        }
    }

    static void ownership() throws Exception {
        ReentrantLock lock = new ReentrantLock();
        lock.lock();
        lock.lock();
        System.out.println("holds " + lock.getHoldCount() + ", by me " + lock.isHeldByCurrentThread() + ", fair " + lock.isFair());
        lock.unlock();
        lock.unlock();
        System.out.println("after two unlocks: locked " + lock.isLocked());
        try {
            lock.unlock();
        } catch (IllegalMonitorStateException e) {
            System.out.println("unlock without holding: IllegalMonitorStateException");
        }
        try {
            lock.newCondition().signal();
        } catch (IllegalMonitorStateException e) {
            System.out.println("signal without holding: IllegalMonitorStateException");
        }
        try {
            lock.newCondition().await();
        } catch (IllegalMonitorStateException e) {
            System.out.println("await without holding: IllegalMonitorStateException, locked " + lock.isLocked());
        }
    }

    static void latch() throws Exception {
        final CountDownLatch start = new CountDownLatch(1);
        final CountDownLatch done = new CountDownLatch(5);
        final AtomicInteger ran = new AtomicInteger();
        for (int i = 0; i < 5; i++) {
            new Thread() {
                public void run() {
                    try {
                        start.await();
                        ran.incrementAndGet();
                        done.countDown();
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            }.start();
        }
        System.out.println("latch before start: ran " + ran.get() + ", count " + done.getCount()
                + ", timed await " + done.await(20, TimeUnit.MILLISECONDS));
        start.countDown();
        done.await();
        System.out.println("latch after: ran " + ran.get() + ", count " + done.getCount()
                + ", timed await " + done.await(1, TimeUnit.SECONDS));
        done.countDown();
        System.out.println("count stays " + done.getCount());
        try {
            new CountDownLatch(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative count: " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        buffer(false);
        buffer(true);
        readWrite();
        timedAndInterrupted();
        ownership();
        latch();
        System.out.println(TimeUnit.SECONDS.toMillis(3) + " " + TimeUnit.MILLISECONDS.toSeconds(2999) + " "
                + TimeUnit.DAYS.toNanos(Long.MAX_VALUE / 1000) + " " + TimeUnit.valueOf("HOURS").toMinutes(2));
    }
}
