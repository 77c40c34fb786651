// The InterruptedException of an interrupted sleep, wait or join is made by the interrupted
// thread when it notices the interrupt: its stack is that thread's, never the interrupter's,
// and a sleep's says "sleep interrupted". The interrupt may come before or during the call.
public class InterruptStack {
    static final Object lock = new Object();
    static final Object never = new Object();

    public static void main(String[] args) throws Exception {
        Thread blocker = new Thread() {
            public void run() {
                synchronized (never) {
                    try {
                        never.wait();
                    } catch (InterruptedException e) {
                        // ends the blocker
                    }
                }
            }
        };
        blocker.start();
        final Thread joined = blocker;
        String[] kinds = {"sleep", "wait", "timed wait", "join", "self then sleep"};
        for (int i = 0; i < kinds.length; i++) {
            final String kind = kinds[i];
            final Throwable[] caught = new Throwable[1];
            final boolean[] ready = new boolean[1];
            Thread target = new Thread() {
                public void run() {
                    synchronized (ready) {
                        ready[0] = true;
                        ready.notifyAll();
                    }
                    try {
                        block(kind, joined);
                    } catch (InterruptedException e) {
                        caught[0] = e;
                    }
                }
            };
            target.start();
            synchronized (ready) {
                while (!ready[0]) {
                    ready.wait();
                }
            }
            interruptFromHere(target);
            target.join();
            report(kind, caught[0]);
        }
        blocker.interrupt();
        blocker.join();
    }

    static void block(String kind, Thread joined) throws InterruptedException {
        if (kind.equals("sleep")) {
            sleepLong();
        } else if (kind.equals("wait")) {
            waitLong(0);
        } else if (kind.equals("timed wait")) {
            waitLong(600000);
        } else if (kind.equals("join")) {
            joinLong(joined);
        } else {
            Thread.currentThread().interrupt();
            sleepLong();
        }
    }

    static void sleepLong() throws InterruptedException {
        Thread.sleep(600000);
    }

    static void waitLong(long millis) throws InterruptedException {
        synchronized (lock) {
            lock.wait(millis);
        }
    }

    static void joinLong(Thread joined) throws InterruptedException {
        joined.join();
    }

    static void interruptFromHere(Thread target) {
        if (!target.getName().equals(Thread.currentThread().getName())) {
            target.interrupt();
        }
    }

    // The exception, its message and the frames of this program's classes, innermost first.
    static void report(String kind, Throwable thrown) {
        StringBuilder line = new StringBuilder(kind + ": ");
        if (thrown == null) {
            System.out.println(line + "nothing thrown");
            return;
        }
        line.append(thrown.getClass().getName()).append(" (").append(thrown.getMessage()).append(")");
        StackTraceElement[] frames = thrown.getStackTrace();
        for (int i = 0; i < frames.length; i++) {
            if (frames[i].getClassName().startsWith("InterruptStack")) {
                line.append(" < ").append(frames[i].getClassName()).append('.').append(frames[i].getMethodName());
            }
        }
        System.out.println(line);
    }
}
