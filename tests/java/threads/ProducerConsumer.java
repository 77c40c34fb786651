// Producers and consumers on a bounded buffer with wait/notifyAll; a monitor entered twice and
// waited on is held twice after the wake-up.
public class ProducerConsumer {
    static final int CAPACITY = 4;
    static final int PRODUCERS = 3;
    static final int CONSUMERS = 2;
    static final int ITEMS = 200;

    static final int[] buffer = new int[CAPACITY];
    static int head;
    static int count;
    static int consumedTotal;
    static long consumedSum;

    static void put(int value) throws InterruptedException {
        synchronized (buffer) {
            while (count == CAPACITY) {
                buffer.wait();
            }
            buffer[(head + count) % CAPACITY] = value;
            count++;
            buffer.notifyAll();
        }
    }

    /** -1 once every item has been taken. */
    static int take() throws InterruptedException {
        synchronized (buffer) {
            while (count == 0) {
                if (consumedTotal == PRODUCERS * ITEMS) {
                    return -1;
                }
                buffer.wait();
            }
            int value = buffer[head];
            head = (head + 1) % CAPACITY;
            count--;
            consumedTotal++;
            consumedSum += value;
            buffer.notifyAll();
            return value;
        }
    }

    public static void main(String[] args) throws Exception {
        Thread[] threads = new Thread[PRODUCERS + CONSUMERS];
        final long[] perConsumer = new long[CONSUMERS];
        for (int p = 0; p < PRODUCERS; p++) {
            final int base = p * 1000;
            threads[p] = new Thread() {
                public void run() {
                    try {
                        for (int i = 1; i <= ITEMS; i++) {
                            put(base + i);
                        }
                    } catch (InterruptedException e) {
                        System.out.println("producer interrupted");
                    }
                }
            };
        }
        for (int c = 0; c < CONSUMERS; c++) {
            final int index = c;
            threads[PRODUCERS + c] = new Thread() {
                public void run() {
                    try {
                        for (int value; (value = take()) >= 0;) {
                            perConsumer[index] += value;
                        }
                    } catch (InterruptedException e) {
                        System.out.println("consumer interrupted");
                    }
                }
            };
        }
        for (int i = 0; i < threads.length; i++) {
            threads[i].start();
        }
        for (int i = 0; i < PRODUCERS; i++) {
            threads[i].join();
        }
        synchronized (buffer) {
            buffer.notifyAll();  // consumers waiting on an empty buffer see the end
        }
        for (int i = PRODUCERS; i < threads.length; i++) {
            threads[i].join();
        }
        System.out.println("consumed " + consumedTotal + " items, sum " + consumedSum);
        System.out.println("consumers' sums add up: " + (perConsumer[0] + perConsumer[1] == consumedSum));
        System.out.println("left in buffer: " + count);

        final Object twice = new Object();
        Thread notifier = new Thread() {
            public void run() {
                synchronized (twice) {
                    twice.notify();
                }
            }
        };
        synchronized (twice) {
            synchronized (twice) {
                notifier.start();
                twice.wait();
                System.out.println("held after wake-up: " + Thread.holdsLock(twice));
            }
            System.out.println("held after one exit: " + Thread.holdsLock(twice));
        }
        System.out.println("held after two exits: " + Thread.holdsLock(twice));
        notifier.join();
    }
}
