package gc;

/** Defined again by a test with a class loader of its own, then dropped and unloaded. */
public class Unloadable {
    public static Object statics;
    public int value;
}
