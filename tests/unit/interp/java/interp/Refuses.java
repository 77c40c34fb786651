// A constructor that fails: what ooClass_NewInstance must pass on.
package interp;

public class Refuses {
    public Refuses() {
        int zero = 0;
        int never = 1 / zero;
    }
}
