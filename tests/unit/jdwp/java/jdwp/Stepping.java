package jdwp;

// Code for breakpoints and steps; the tests find lines by the markers at their ends.
public class Stepping {
    static int twice(int a) {
        int b = a * 2;                        // @twice-first
        return b;
    }

    static int over(int a) {
        int b = a + 1;
        b = twice(b);                         // @over-call
        return b + 100;                       // @over-next
    }

    static int returnsCall(int a) {
        return twice(a + 1);                  // @return-call
    }

    static int callsReturn(int a) {
        int r = returnsCall(a);               // @caller-call
        return r - 1;                         // @caller-next
    }

    static int countDown(int n) {
        if (n == 0) return 0;
        int r = countDown(n - 1);             // @count-call
        return r + 1;                         // @count-after
    }

    static String greet() {
        return "hi";                          // @greet
    }

    static int readInit() {
        int v = Init.VALUE;                   // @init-read
        return v + 1;
    }

    static int thrower(int a) {
        if (a > 0) throw new IllegalStateException();
        return a;
    }

    static int catches(int a) {
        int r = 0;
        try {
            r = thrower(a);                   // @catch-call
            r++;
        } catch (IllegalStateException e) {  // @catch-handler
            r = -1;
        }
        return r;
    }

    static int useLib(int a) {
        int b = Lib.helper(a);                // @lib-call
        return b + 1;                         // @lib-after
    }
}

class Init {
    static int VALUE;
    static {
        VALUE = 41;                           // @init-first
    }
}

class Lib {
    static int helper(int a) {
        int x = a + 3;                        // @lib-first
        return x * 2;
    }
}
