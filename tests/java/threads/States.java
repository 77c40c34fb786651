// getState through a thread's life, isAlive before, during and after, and the stack of a
// sleeping thread.
public class States {
    static final Object lock = new Object();
    static volatile boolean release;

    static void awaitState(Thread thread, Thread.State state) throws InterruptedException {
        while (thread.getState() != state) {
            Thread.sleep(5);
        }
        System.out.println(thread.getName() + ": " + state);
    }

    static class Sleeper extends Thread {
        Sleeper() {
            super("sleeper");
        }

        public void run() {
            System.out.println("own state: " + getState());
            try {
                Thread.sleep(600000);
            } catch (InterruptedException e) {
                System.out.println("sleeper woken");
            }
        }
    }

    public static void main(String[] args) throws Exception {
        Sleeper sleeper = new Sleeper();
        System.out.println("before start: " + sleeper.getState() + ", alive " + sleeper.isAlive());
        sleeper.start();
        awaitState(sleeper, Thread.State.TIMED_WAITING);
        System.out.println("alive while sleeping: " + sleeper.isAlive());
        StackTraceElement[] stack = sleeper.getStackTrace();
        boolean listsRun = false;
        for (int i = 0; i < stack.length; i++) {
            if (stack[i].getClassName().equals("States$Sleeper") && stack[i].getMethodName().equals("run")) {
                listsRun = true;
            }
        }
        System.out.println("stack lists run: " + listsRun);
        sleeper.interrupt();
        sleeper.join();
        System.out.println("after join: " + sleeper.getState() + ", alive " + sleeper.isAlive());
        System.out.println("stack of an ended thread: " + sleeper.getStackTrace().length);

        Thread waiter = new Thread("waiter") {
            public void run() {
                synchronized (lock) {
                    while (!release) {
                        try {
                            lock.wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                }
            }
        };
        waiter.start();
        awaitState(waiter, Thread.State.WAITING);
        synchronized (lock) {
            release = true;
            lock.notifyAll();
        }
        waiter.join();
        System.out.println("waiter: " + waiter.getState());

        try {
            waiter.start();
            System.out.println("started twice");
        } catch (IllegalThreadStateException e) {
            System.out.println("start after the end: IllegalThreadStateException");
        }
        Thread twice = new Thread() {
            public void run() {
                synchronized (lock) {
                    try {
                        lock.wait();
                    } catch (InterruptedException e) {
                    }
                }
            }
        };
        twice.start();
        try {
            twice.start();
            System.out.println("started twice");
        } catch (IllegalThreadStateException e) {
            System.out.println("second start: IllegalThreadStateException");
        }
        twice.interrupt();
        twice.join();
    }
}
