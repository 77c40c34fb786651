package jdwp;

// Field instructions of every width for the field watch, and a throw caught or not.
public class Watched {
    public int count;
    public long wide;
    public Object ref;
    public static long sWide;
    public static int sCount;

    public static int touch(Watched w, int value) {
        w.count = value;
        w.wide = value * 1000000000000L;
        w.ref = w;
        sWide = w.wide;
        sCount = w.count;
        return w.count + (int) sWide + (w.ref == null ? 0 : 1);
    }

    public static int run(int value) {
        return touch(new Watched(), value);
    }

    public static int caught() {
        try {
            throw new IllegalStateException("caught");
        } catch (IllegalStateException e) {
            return 1;
        }
    }

    public static void uncaught() {
        throw new IllegalStateException("uncaught");
    }

    public static volatile int sDone;

    // A thread that stores sCount, then marks itself done.
    public static Thread startWorker() {
        sDone = 0;
        Thread worker = new Thread(new Runnable() {
            public void run() {
                sCount = 7;
                sDone = 1;
            }
        });
        worker.start();
        return worker;
    }

    public static int done() {
        return sDone;
    }
}
