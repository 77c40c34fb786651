// expected: vm
import java.lang.ref.WeakReference;

// An object waiting for its finalizer is kept: a WeakReference to it is cleared only by the
// first collection after the finalizer has run, which is this VM's order (other VMs clear it at
// once; RefPhantomAfterFinalize has the order every VM keeps).
public class RefFinalizeOrderVM {
    static final Object lock = new Object();
    static final boolean[] entered = new boolean[3];
    static final boolean[] released = new boolean[3];
    static final boolean[] finished = new boolean[3];
    static byte[] sink;

    static class Held {
        final int id;
        final int[] payload;

        Held(int id) {
            this.id = id;
            this.payload = new int[] {id};
        }

        protected void finalize() throws Throwable {
            synchronized (lock) {
                entered[id] = true;
                lock.notifyAll();
                while (!released[id]) {
                    lock.wait();
                }
                finished[id] = payload[0] == id;
                lock.notifyAll();
            }
        }
    }

    static void collect() {
        System.gc();
        for (int i = 0; i < 1000; i++) {
            sink = new byte[8000];
        }
    }

    static boolean await(boolean[] flags, int id) throws InterruptedException {
        for (int i = 0; i < 600; i++) {
            synchronized (lock) {
                if (flags[id]) {
                    return true;
                }
            }
            collect();
            synchronized (lock) {
                if (!flags[id]) {
                    lock.wait(100);
                }
            }
        }
        return false;
    }

    static void release(int id) {
        synchronized (lock) {
            released[id] = true;
            lock.notifyAll();
        }
    }

    static WeakReference<Held> weakly() {
        return new WeakReference<Held>(new Held(1));
    }

    static boolean present(WeakReference<Held> weak) {
        return weak.get() != null;
    }

    public static void main(String[] args) throws Exception {
        WeakReference<Held> weak = weakly();
        System.out.println("finalizer entered: " + await(entered, 1));
        collect();
        System.out.println("kept while its finalizer runs: " + present(weak));
        release(1);
        System.out.println("finalizer finished: " + await(finished, 1));
        boolean cleared = false;
        for (int i = 0; i < 600 && !cleared; i++) {
            collect();
            cleared = !present(weak);
        }
        System.out.println("cleared after the finalizer ran: " + cleared);
    }
}
