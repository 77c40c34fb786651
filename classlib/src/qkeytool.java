/* The key tool's main class. Commands come later; for now it prints how to call it. */
public class qkeytool {
    static final String USAGE = "usage: qkeytool <command> [options]";

    public static void main(String[] args) {
        System.out.println(USAGE);
    }
}
