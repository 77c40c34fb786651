// The stack trace of the InterruptedException of an interrupted sleep, wait or join starts at
// the blocking library method, never at its caller, for every form of the call. This VM records
// no native frames, so the innermost frame is the method's Java entry; the program prints what
// holds for both that and a native innermost frame: the innermost method, the library methods
// on the way out (repeats of one method, such as an overload calling another, shown once) and
// the first frame of the program.
public class SleepTrace {
    static final Object lock = new Object();

    public static void main(String[] args) throws Exception {
        Thread blocker = new Thread() {
            public void run() {
                synchronized (lock) {
                    try {
                        lock.wait();
                    } catch (InterruptedException e) {
                        // ends the blocker
                    }
                }
            }
        };
        blocker.start();
        final Thread joined = blocker;
        String[] kinds = {"sleep(ms)", "sleep(ms, ns)", "sleep(0, ns)", "wait()", "wait(ms)", "wait(ms, ns)",
                          "join()", "join(ms)", "join(ms, ns)"};
        for (int i = 0; i < kinds.length; i++) {
            final String kind = kinds[i];
            final Throwable[] caught = new Throwable[1];
            Thread target = new Thread() {
                public void run() {
                    try {
                        block(kind, joined);
                    } catch (InterruptedException e) {
                        caught[0] = e;
                    }
                }
            };
            target.start();
            // Before or during the call: either way the call throws.
            target.interrupt();
            target.join();
            report(kind, caught[0]);
        }
        blocker.interrupt();
        blocker.join();
    }

    static void block(String kind, Thread joined) throws InterruptedException {
        Object monitor = new Object();
        if (kind.equals("sleep(ms)")) {
            Thread.sleep(600000);
        } else if (kind.equals("sleep(ms, ns)")) {
            Thread.sleep(600000, 500);
        } else if (kind.equals("sleep(0, ns)")) {
            Thread.currentThread().interrupt();
            Thread.sleep(0, 1);
        } else if (kind.startsWith("wait")) {
            synchronized (monitor) {
                if (kind.equals("wait()")) {
                    monitor.wait();
                } else if (kind.equals("wait(ms)")) {
                    monitor.wait(600000);
                } else {
                    monitor.wait(600000, 500);
                }
            }
        } else if (kind.equals("join()")) {
            joined.join();
        } else if (kind.equals("join(ms)")) {
            joined.join(600000);
        } else {
            joined.join(600000, 500);
        }
    }

    static String name(StackTraceElement frame) {
        return frame.getClassName() + "." + frame.getMethodName();
    }

    static void report(String kind, Throwable thrown) {
        if (thrown == null) {
            System.out.println(kind + ": nothing thrown");
            return;
        }
        StringBuilder line = new StringBuilder(kind + ": " + thrown + " at");
        StackTraceElement[] frames = thrown.getStackTrace();
        String last = null;
        for (int i = 0; i < frames.length; i++) {
            String name = name(frames[i]);
            if (!name.startsWith("java.lang.Thread.") && !name.startsWith("java.lang.Object.")) {
                line.append(" | ").append(name);
                break;
            }
            if (!name.equals(last)) {
                line.append(' ').append(name);
            }
            last = name;
        }
        System.out.println(line);
    }
}
