import java.lang.ref.Reference;
import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;

// Threads waiting in ReferenceQueue.remove() and polling with poll() while collections run go
// on, and each receives every reference cleared for its queue.
public class RefQueueThreads {
    static final int COUNT = 20;
    static final ReferenceQueue<Object> waited = new ReferenceQueue<Object>();
    static final ReferenceQueue<Object> polled = new ReferenceQueue<Object>();
    static final Object[] keep = new Object[2 * COUNT];

    static void collect() {
        System.gc();
        Runtime.getRuntime().runFinalization();
    }

    static void make() {
        for (int i = 0; i < COUNT; i++) {
            keep[i] = new WeakReference<Object>(new int[50], waited);
            keep[COUNT + i] = new WeakReference<Object>(new int[50], polled);
        }
    }

    public static void main(String[] args) throws Exception {
        final int[] received = new int[2];
        Thread remover = new Thread() {
            public void run() {
                try {
                    for (int i = 0; i < COUNT; i++) {
                        Reference<?> r = waited.remove();
                        synchronized (received) {
                            received[0]++;
                        }
                    }
                } catch (InterruptedException e) {
                    System.out.println("interrupted");
                }
            }
        };
        Thread poller = new Thread() {
            public void run() {
                long end = System.currentTimeMillis() + 300000;
                int got = 0;
                while (got < COUNT && System.currentTimeMillis() < end) {
                    if (polled.poll() != null) {
                        got++;
                        synchronized (received) {
                            received[1]++;
                        }
                    } else {
                        Thread.yield();
                    }
                }
            }
        };
        remover.start();
        poller.start();
        make();
        for (int i = 0; i < 200 && (remover.isAlive() || poller.isAlive()); i++) {
            collect();
            remover.join(100);
        }
        remover.join(60000);
        poller.join(60000);
        synchronized (received) {
            System.out.println("remove() received " + received[0] + ", poll() received " + received[1]);
        }
        int cleared = 0;
        for (int i = 0; i < keep.length; i++) {
            if (((Reference<?>) keep[i]).get() == null) {
                cleared++;
            }
        }
        System.out.println("cleared: " + cleared);
    }
}
