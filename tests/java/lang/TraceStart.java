// expected: vm
// A throwable's trace starts at the code that created it, not in the constructors.
public class TraceStart {
    static class Custom extends RuntimeException {
        Custom() {
            super("custom");
        }
    }

    static Throwable make() {
        return new Custom();
    }

    public static void main(String[] args) {
        make().printStackTrace(System.out);
        new IllegalArgumentException("direct").printStackTrace(System.out);
        try {
            Object o = null;
            o.hashCode();
        } catch (NullPointerException e) {
            e.printStackTrace(System.out);
        }
    }
}
