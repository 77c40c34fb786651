// Daemon threads do not hold up the exit: one in a sleep loop, one that catches every
// Throwable, one blocked reading standard input (a pipe that stays open).
public class Daemons {
    static int started;

    static synchronized void started() {
        started++;
    }

    static synchronized int startedCount() {
        return started;
    }

    static void daemon(String name, Runnable body) {
        Thread thread = new Thread(body, name);
        thread.setDaemon(true);
        thread.start();
    }

    public static void main(String[] args) throws Exception {
        daemon("sleeper", new Runnable() {
            public void run() {
                started();
                while (true) {
                    try {
                        Thread.sleep(50);
                    } catch (InterruptedException e) {
                    }
                }
            }
        });
        daemon("catcher", new Runnable() {
            public void run() {
                started();
                while (true) {
                    try {
                        Thread.sleep(50);
                    } catch (Throwable t) {
                    }
                }
            }
        });
        daemon("reader", new Runnable() {
            public void run() {
                started();
                try {
                    System.in.read();
                } catch (Throwable t) {
                }
            }
        });
        while (startedCount() < 3) {
            Thread.sleep(5);
        }
        System.out.println("main returns with three daemons running");
    }
}
