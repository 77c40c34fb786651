// Another thread's stack read while that thread is busy with the VM's own locks (class
// loading, interned strings, its own stack traces): every read returns, and the stack shows the
// thread's run method.
public class StackOfBusyThread {
    static volatile boolean done;
    static volatile boolean started;

    public static void main(String[] args) throws Exception {
        Thread busy = new Thread("busy") {
            public void run() {
                started = true;
                int round = 0;
                while (!done) {
                    new Throwable().getStackTrace();
                    ("name" + (round++ % 64)).intern();
                    try {
                        Class.forName("[[Ljava.lang.String;");
                        Class.forName("java.util.ArrayList");
                    } catch (ClassNotFoundException e) {
                        throw new RuntimeException(e);
                    }
                }
            }
        };
        busy.start();
        // the reads below must find the thread inside run: a loaded machine may start it late
        long deadline = System.currentTimeMillis() + 120000;
        while (!started && System.currentTimeMillis() < deadline) {
            Thread.sleep(1);
        }
        boolean sawRun = false;
        for (int i = 0; i < 300; i++) {
            StackTraceElement[] stack = busy.getStackTrace();
            for (int j = 0; j < stack.length; j++) {
                sawRun |= stack[j].getMethodName().equals("run");
            }
        }
        done = true;
        busy.join();
        System.out.println("every read returned, run seen: " + sawRun);
    }
}
