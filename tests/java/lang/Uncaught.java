// expected: vm
// A main that ends in an uncaught exception: this VM's "Error running" line and its own stack
// trace format (method descriptors, line and code offset), with status 1.
public class Uncaught {
    public static void main(String[] args) {
        System.out.println("start");
        fail();
    }

    static void fail() {
        throw new IllegalStateException("boom");
    }
}
