// Methods the tests mark as rejected by the verifier.
package interp;

public class Checked {
    public static int m() {
        return 1;
    }

    public static int n() {
        return 2;
    }

    public static int callsN() {
        return n() + 1;
    }
}
