// System.exit(3) from a thread other than main while main is in join: the hooks run once and
// the process ends with status 3.
public class ExitFromThread {
    public static void main(String[] args) throws Exception {
        Runtime.getRuntime().addShutdownHook(new Thread() {
            public void run() {
                System.out.println("hook ran");
            }
        });
        Thread exiter = new Thread() {
            public void run() {
                System.out.println("exiting from " + getName());
                System.exit(3);
            }
        };
        exiter.start();
        exiter.join();
        System.out.println("main not reached");
    }
}
