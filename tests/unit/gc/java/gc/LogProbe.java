package gc;

/** A collection requested from a Java frame, so that the root scan meets it. */
public class LogProbe {
    public static void collect() {
        Object kept = new StringBuffer("kept in a local");
        Runtime.getRuntime().runFinalization();
        if (kept.hashCode() == 0) System.out.println("unreachable");
    }
}
