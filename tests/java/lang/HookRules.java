// addShutdownHook refuses a null hook, a thread already running and a hook registered twice;
// once shut-down has begun neither adding nor removing is allowed; a removed hook does not run.
public class HookRules {
    static void add(String what, Thread hook) {
        try {
            Runtime.getRuntime().addShutdownHook(hook);
            System.out.println(what + ": added");
        } catch (RuntimeException e) {
            System.out.println(what + ": " + e.getClass().getName()
                    + (e instanceof NullPointerException ? "" : " " + e.getMessage()));
        }
    }

    public static void main(String[] args) throws Exception {
        add("null", null);
        final Object gate = new Object();
        final boolean[] open = new boolean[1];
        Thread running = new Thread("running") {
            public void run() {
                synchronized (gate) {
                    while (!open[0]) {
                        try {
                            gate.wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                }
            }
        };
        running.start();
        add("running thread", running);
        synchronized (gate) {
            open[0] = true;
            gate.notifyAll();
        }
        running.join();

        Thread removed = new Thread() {
            public void run() {
                System.out.println("removed hook ran");
            }
        };
        add("to be removed", removed);
        System.out.println("removed: " + Runtime.getRuntime().removeShutdownHook(removed));
        System.out.println("removed again: " + Runtime.getRuntime().removeShutdownHook(removed));

        final Thread late = new Thread() {
            public void run() {
                System.out.println("late hook ran");
            }
        };
        Thread hook = new Thread() {
            public void run() {
                System.out.println("hook runs");
                add("during shut-down", late);
                try {
                    Runtime.getRuntime().removeShutdownHook(this);
                    System.out.println("removed during shut-down");
                } catch (IllegalStateException e) {
                    System.out.println("remove during shut-down: IllegalStateException " + e.getMessage());
                }
            }
        };
        add("hook", hook);
        add("hook twice", hook);
        System.out.println("main ends");
    }
}
