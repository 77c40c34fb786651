// main returns while a non-daemon worker runs: the VM waits for the worker, then runs the
// shutdown hooks.
public class MainReturns {
    static volatile boolean mainReturning;

    public static void main(String[] args) {
        Runtime.getRuntime().addShutdownHook(new Thread() {
            public void run() {
                System.out.println("hook after the worker");
            }
        });
        Thread worker = new Thread() {
            public void run() {
                try {
                    while (!mainReturning) {
                        Thread.sleep(10);
                    }
                    Thread.sleep(100);
                } catch (InterruptedException e) {
                    System.out.println("worker interrupted");
                }
                System.out.println("worker done after main");
            }
        };
        worker.start();
        System.out.println("main returns");
        mainReturning = true;
    }
}
