// A finalizer runs once, on the thread "Finalizer", also when it throws; an object its
// finalizer revives is not finalized again, and what a finalizable object references is intact
// when its finalizer runs.
public class RefFinalize {
    static final Object lock = new Object();
    static int runs;
    static String threadName;
    static int childValue;
    static RefFinalize revived;

    final int id;
    final int[] child;

    RefFinalize(int id) {
        this.id = id;
        this.child = new int[] {id * 10};
    }

    protected void finalize() throws Throwable {
        synchronized (lock) {
            runs++;
            if (id == 1) {
                threadName = Thread.currentThread().getName();
            }
            if (id == 3) {
                childValue = child[0];
                revived = this;
            }
            lock.notifyAll();
        }
        if (id == 2) {
            throw new IllegalStateException("ignored by the finalizer thread");
        }
    }

    static byte[] sink;

    // Allocation makes collections here (System.gc() collects only when one is due); no
    // runFinalization, which may run finalizers on the calling thread's behalf elsewhere.
    static void collect() {
        System.gc();
        for (int i = 0; i < 1000; i++) {
            sink = new byte[8000];
        }
    }

    static void make() {
        new RefFinalize(1);
        new RefFinalize(2);
        new RefFinalize(3);
    }

    // Collects until the finalizers have run count times, for a minute at most.
    static int awaitRuns(int count) throws InterruptedException {
        for (int i = 0; i < 600; i++) {
            synchronized (lock) {
                if (runs >= count) {
                    return runs;
                }
            }
            collect();
            synchronized (lock) {
                if (runs < count) {
                    lock.wait(100);
                }
            }
        }
        synchronized (lock) {
            return runs;
        }
    }

    public static void main(String[] args) throws Exception {
        make();
        System.out.println("finalizers run: " + awaitRuns(3));
        synchronized (lock) {
            System.out.println("on thread: " + threadName);
            System.out.println("child of the revived one: " + childValue);
            System.out.println("revived: " + (revived != null ? revived.id : -1) + " child " + revived.child[0]);
            revived = null;
        }
        // A finalizer that runs a second time raises the count; the thread goes on after a throw.
        for (int i = 0; i < 3; i++) {
            collect();
            Thread.sleep(50);
        }
        new RefFinalize(4);
        System.out.println("finalizers run: " + awaitRuns(4));
        synchronized (lock) {
            System.out.println("revived again: " + (revived != null));
        }
    }
}
