// A finalizer that never returns does not keep the program from ending.
public class RefFinalizerBlocked {
    static final Object lock = new Object();
    static boolean entered;
    static byte[] sink;

    protected void finalize() throws Throwable {
        synchronized (lock) {
            entered = true;
            lock.notifyAll();
            while (true) {
                lock.wait();
            }
        }
    }

    static void make() {
        new RefFinalizerBlocked();
    }

    public static void main(String[] args) throws Exception {
        make();
        boolean seen = false;
        for (int i = 0; i < 600 && !seen; i++) {
            System.gc();
            for (int j = 0; j < 1000; j++) {
                sink = new byte[8000];
            }
            synchronized (lock) {
                if (!entered) {
                    lock.wait(100);
                }
                seen = entered;
            }
        }
        System.out.println("finalizer entered: " + seen);
    }
}
