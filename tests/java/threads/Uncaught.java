// An exception escaping run reaches the uncaughtException of the thread's group.
public class Uncaught {
    static class Reporting extends ThreadGroup {
        Reporting() {
            super("reporting");
        }

        public void uncaughtException(Thread thread, Throwable e) {
            System.out.println("group " + getName() + " got " + e + " from " + thread.getName());
        }
    }

    public static void main(String[] args) throws Exception {
        Thread thrower = new Thread(new Reporting(), new Runnable() {
            public void run() {
                throw new IllegalStateException("boom");
            }
        }, "thrower");
        thrower.start();
        thrower.join();
        Thread error = new Thread(new Reporting(), new Runnable() {
            public void run() {
                throw new Error("bad");
            }
        }, "error");
        error.start();
        error.join();
        System.out.println("both ended: " + (!thrower.isAlive() && !error.isAlive()));
    }
}
