// Shutdown hooks run once System.exit is called; the hooks' own output comes before the exit.
public class Hooks {
    public static void main(String[] args) {
        Runtime.getRuntime().addShutdownHook(new Thread() {
            public void run() {
                System.out.println("hook ran");
            }
        });
        System.out.println("exiting with 5");
        System.exit(5);
        System.out.println("not reached");
    }
}
