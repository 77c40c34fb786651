package mon;

/** Locking from Java for the monitor tests: synchronized methods and blocks, waits. */
public class Locks {
    static int staticCount;
    static final Object blockLock = new Object();
    static int blockCount;
    int count;

    public synchronized void bump() {
        count++;
    }

    public static synchronized void bumpStatic() {
        staticCount++;
    }

    /** rounds times: a synchronized method, a static one and a block; the three counts added. */
    public static int hammer(Locks shared, int rounds) {
        for (int i = 0; i < rounds; i++) {
            shared.bump();
            bumpStatic();
            synchronized (blockLock) {
                blockCount++;
            }
        }
        return shared.count + staticCount + blockCount;
    }

    public static int total(Locks shared) {
        return shared.count + staticCount + blockCount;
    }

    /** "timeout", "interrupted" or "notified" for one wait on the object's monitor. */
    public static String waitOnce(Object lock, long millis) {
        synchronized (lock) {
            try {
                lock.wait(millis);
                return "timeout";
            } catch (InterruptedException e) {
                return "interrupted";
            }
        }
    }

    /** Locks new live objects until the monitor store gives out; how many were locked. */
    public static int lockUntilError(Object[] keep) {
        int locked = 0;
        try {
            for (int i = 0; i < keep.length; i++) {
                Object object = new Object();
                keep[i] = object;
                synchronized (object) {
                    locked++;
                }
            }
        } catch (OutOfMemoryError expected) {
            return locked;
        }
        return -1;
    }

    /** A new OutOfMemoryError, locked once and kept. */
    public static boolean lockError(Object[] keep, int at) {
        OutOfMemoryError error = new OutOfMemoryError("kept");
        keep[at] = error;
        synchronized (error) {
            return true;
        }
    }
}
