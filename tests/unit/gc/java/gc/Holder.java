package gc;

/** A class whose static field is a root of the class world. */
public class Holder {
    public static Object held;
}
