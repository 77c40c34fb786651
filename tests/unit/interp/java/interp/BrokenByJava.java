// A class whose initialiser divides by zero, first reached from Java code (Flow).
package interp;

public class BrokenByJava {
    static {
        divide(1, 0);
    }

    static int divide(int a, int b) {
        return a / b;
    }

    public static int value() {
        return 2;
    }
}
