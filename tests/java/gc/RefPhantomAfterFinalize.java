import java.lang.ref.PhantomReference;
import java.lang.ref.Reference;
import java.lang.ref.ReferenceQueue;

// A PhantomReference to an object with a finalizer arrives on its queue only after the
// finalizer has run, however many collections come first, and then reads as null.
public class RefPhantomAfterFinalize {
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

    static PhantomReference<Held> phantomly(ReferenceQueue<Held> queue) {
        return new PhantomReference<Held>(new Held(2), queue);
    }

    public static void main(String[] args) throws Exception {
        ReferenceQueue<Held> queue = new ReferenceQueue<Held>();
        PhantomReference<Held> phantom = phantomly(queue);
        System.out.println("finalizer entered: " + await(entered, 2));
        collect();
        System.out.println("phantom waits for the finalizer: " + (queue.poll() == null));
        release(2);
        Reference<?> arrived = null;
        for (int i = 0; i < 600 && arrived == null; i++) {
            collect();
            arrived = queue.remove(100);
        }
        synchronized (lock) {
            System.out.println("phantom arrived: " + (arrived == phantom) + " after its finalizer: " + finished[2]);
        }
        System.out.println("phantom get: " + phantom.get());
    }
}
