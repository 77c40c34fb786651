// expected: vm
public class Uncaught {
    public static void main(String[] args) {
        System.out.println("start");
        fail();
    }

    static void fail() {
        throw new IllegalStateException("boom");
    }
}
