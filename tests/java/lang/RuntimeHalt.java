// Runtime.halt ends the VM at once with its status: registered shutdown hooks do not run.
public class RuntimeHalt {
    public static void main(String[] args) {
        Runtime.getRuntime().addShutdownHook(new Thread() {
            public void run() {
                System.out.println("hook ran");
            }
        });
        System.out.println("halting");
        System.out.flush();
        Runtime.getRuntime().halt(5);
        System.out.println("after halt");
    }
}
