package nat;

// A Java exception made in one method and caught in its caller.
public class Throws {
    static void make() {
        throw new IllegalStateException("m");
    }

    public static Throwable caught() {
        try {
            make();
        } catch (IllegalStateException e) {
            return e;
        }
        return null;
    }

    // The whole stack again, from here outward.
    public static Throwable refilled() {
        Throwable t = caught();
        return t.fillInStackTrace();
    }
}
