// A class whose initialiser divides by zero, first reached from VM code.
package interp;

public class Broken {
    static {
        divide(1, 0);
    }

    static int divide(int a, int b) {
        return a / b;
    }

    public static int value() {
        return 1;
    }
}
