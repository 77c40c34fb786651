// Branches, loops, calls between static methods, String constants and endless recursion.
package interp;

public class Flow {
    public static int fib(int n) {
        return n < 2 ? n : fib(n - 1) + fib(n - 2);
    }

    public static int sumTo(int n) {
        int sum = 0;
        for (int i = 1; i <= n; i++) {
            sum += i;
        }
        return sum;
    }

    // Every integer compare-and-branch: one bit per outcome.
    public static int compareBits(int a, int b) {
        int bits = 0;
        if (a == b) bits |= 1;
        if (a != b) bits |= 2;
        if (a < b) bits |= 4;
        if (a >= b) bits |= 8;
        if (a > b) bits |= 16;
        if (a <= b) bits |= 32;
        if (a == 0) bits |= 64;
        if (a != 0) bits |= 128;
        if (a < 0) bits |= 256;
        if (a >= 0) bits |= 512;
        if (a > 0) bits |= 1024;
        if (a <= 0) bits |= 2048;
        return bits;
    }

    public static int referenceBits(Object a, Object b) {
        int bits = 0;
        if (a == b) bits |= 1;
        if (a != b) bits |= 2;
        if (a == null) bits |= 4;
        if (a != null) bits |= 8;
        return bits;
    }

    public static String greeting() {
        return "quirn";
    }

    public static String greetingAgain() {
        return "quirn";
    }

    public static int recurse(int depth) {
        return recurse(depth + 1) + 1;
    }

    public static int touchBrokenInitializer() {
        return BrokenByJava.value();
    }
}
