package jnit;

/* Native methods that the registration tests bind by hand; value is a field the unwrapping
 * tests read through a reference object. */
public class Natives {
    public int value = 41;

    public static native int first();
    public static native int second(int x);
    public static int plain() {
        return 0;
    }
}
