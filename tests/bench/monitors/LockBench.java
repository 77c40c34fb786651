// Counters under synchronized against ReentrantLock, ReentrantReadWriteLock's write lock,
// AtomicInteger and AtomicLong: each variant adds `count` in total, first on one thread, then
// split over `threads` threads; prints milliseconds per variant and the final count.
//   quirn -cp <build>/bench_monitors LockBench [count] [threads]
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicLong;
import java.util.concurrent.locks.ReentrantLock;
import java.util.concurrent.locks.ReentrantReadWriteLock;

public class LockBench {
    interface Counter {
        void add();

        long value();
    }

    static final class Synchronized implements Counter {
        private long value;

        public synchronized void add() {
            value++;
        }

        public synchronized long value() {
            return value;
        }
    }

    static final class Locked implements Counter {
        private final ReentrantLock lock = new ReentrantLock();
        private long value;

        public void add() {
            lock.lock();
            try {
                value++;
            } finally {
                lock.unlock();
            }
        }

        public long value() {
            return value;
        }
    }

    static final class WriteLocked implements Counter {
        private final ReentrantReadWriteLock lock = new ReentrantReadWriteLock();
        private long value;

        public void add() {
            lock.writeLock().lock();
            try {
                value++;
            } finally {
                lock.writeLock().unlock();
            }
        }

        public long value() {
            return value;
        }
    }

    static final class Atomic implements Counter {
        private final AtomicInteger value = new AtomicInteger();

        public void add() {
            value.incrementAndGet();
        }

        public long value() {
            return value.get();
        }
    }

    static final class AtomicWide implements Counter {
        private final AtomicLong value = new AtomicLong();

        public void add() {
            value.incrementAndGet();
        }

        public long value() {
            return value.get();
        }
    }

    static long run(final Counter counter, final int count, int threads) throws InterruptedException {
        Thread[] workers = new Thread[threads];
        long start = System.nanoTime();
        for (int t = 0; t < threads; t++) {
            workers[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < count; i++) {
                        counter.add();
                    }
                }
            };
            workers[t].start();
        }
        for (Thread worker : workers) {
            worker.join();
        }
        return (System.nanoTime() - start) / 1000000;
    }

    public static void main(String[] args) throws Exception {
        int count = args.length > 0 ? Integer.parseInt(args[0]) : 200000;
        int threads = args.length > 1 ? Integer.parseInt(args[1]) : 4;
        String[] names = {"synchronized", "ReentrantLock", "write lock", "AtomicInteger", "AtomicLong"};
        for (int round = 0; round < 2; round++) {
            int n = round == 0 ? 1 : threads;
            for (int v = 0; v < names.length; v++) {
                Counter counter = v == 0 ? new Synchronized() : v == 1 ? new Locked() : v == 2 ? new WriteLocked()
                        : v == 3 ? (Counter) new Atomic() : new AtomicWide();
                long ms = run(counter, count / n, n);
                System.out.println(n + " thread(s) " + names[v] + ": " + ms + " ms, count " + counter.value());
            }
        }
    }
}
