package nat;

import norq.lang.VMSupport;

// The parameter-passing check called from Java.
public class Params {
    public static int toNative(int third) {
        return VMSupport.assertParameterPassingToNative(1, 2.0, third, 4.0f, 5L, 6, 7, 8.0, 9.0, 10L, 11);
    }

    public static boolean digit(char c) {
        return Character.isDigit(c);
    }

    public static char upper(char c) {
        return Character.toUpperCase(c);
    }

    public static long sinceEpoch() {
        return System.currentTimeMillis();
    }
}
