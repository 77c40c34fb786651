// Waits that end without a notify (time-outs, interrupts) leave nothing behind: later notifies
// still reach the threads that do wait, one each for notify and all of them for notifyAll, also
// while other threads wait on another object and threads are joined meanwhile.
public class WaitEndings {
    static final Object lock = new Object();
    static final Object other = new Object();
    static int go;
    static int woken;
    static boolean released;

    static Thread waiter(final int ticket) {
        Thread t = new Thread() {
            public void run() {
                synchronized (lock) {
                    while (go < ticket) {
                        try {
                            lock.wait();
                        } catch (InterruptedException e) {
                            System.out.println("interrupted");
                            return;
                        }
                    }
                    woken++;
                }
            }
        };
        t.start();
        return t;
    }

    static void waitUntilWaiting(Thread t) throws InterruptedException {
        while (t.getState() != Thread.State.WAITING && t.getState() != Thread.State.TIMED_WAITING) Thread.sleep(5);
    }

    public static void main(String[] args) throws Exception {
        // Bystanders waiting on another object all along.
        Thread[] bystanders = new Thread[4];
        for (int i = 0; i < bystanders.length; i++) {
            bystanders[i] = new Thread() {
                public void run() {
                    synchronized (other) {
                        while (!released) {
                            try {
                                other.wait();
                            } catch (InterruptedException e) {
                                return;
                            }
                        }
                    }
                }
            };
            bystanders[i].start();
            waitUntilWaiting(bystanders[i]);
        }

        // Timed waits that run out.
        Thread[] timed = new Thread[3];
        for (int i = 0; i < timed.length; i++) {
            timed[i] = new Thread() {
                public void run() {
                    synchronized (lock) {
                        try {
                            lock.wait(20);
                        } catch (InterruptedException e) {
                            System.out.println("unexpected");
                        }
                    }
                }
            };
            timed[i].start();
        }
        for (Thread t : timed) t.join();

        // An interrupted wait.
        Thread interrupted = waiter(100);
        waitUntilWaiting(interrupted);
        interrupted.interrupt();
        interrupted.join();

        // One notify per waiter, each waiter let go by its own ticket.
        Thread first = waiter(1);
        waitUntilWaiting(first);
        Thread second = waiter(2);
        waitUntilWaiting(second);
        synchronized (lock) {
            go = 2;
            lock.notify();
        }
        synchronized (lock) {
            lock.notify();
        }
        first.join();
        second.join();
        System.out.println("after two notifies: " + woken);

        // notifyAll reaches every waiter; a short thread joined meanwhile ends normally.
        Thread[] many = new Thread[5];
        for (int i = 0; i < many.length; i++) {
            many[i] = waiter(3);
            waitUntilWaiting(many[i]);
        }
        Thread brief = new Thread() {
            public void run() {
                synchronized (lock) {
                    woken += 100;
                }
            }
        };
        brief.start();
        brief.join();
        synchronized (lock) {
            go = 3;
            lock.notifyAll();
        }
        for (Thread t : many) t.join();
        System.out.println("after notifyAll: " + woken);

        // A notify with nobody waiting is lost, as it should be.
        synchronized (lock) {
            lock.notify();
        }
        Thread late = new Thread() {
            public void run() {
                synchronized (lock) {
                    try {
                        lock.wait(30);
                        System.out.println("late waiter timed out");
                    } catch (InterruptedException e) {
                        System.out.println("unexpected");
                    }
                }
            }
        };
        late.start();
        late.join();

        synchronized (other) {
            released = true;
            other.notifyAll();
        }
        for (Thread t : bystanders) t.join();
        System.out.println("bystanders done");
    }
}
