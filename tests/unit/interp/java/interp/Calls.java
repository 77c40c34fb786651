// Arguments and results of every kind, crossing between VM code and Java.
package interp;

public class Calls {
    public static int add(int a, int b) {
        return a + b;
    }

    // The long arrives low word first in the argument array; the int follows it.
    public static long addLongInt(long a, int b) {
        return a + b;
    }

    // Every argument weighed by its position: a word out of place changes the result.
    public static long positions(int a, long b, int c, double d, int e) {
        return (((a * 31L + b) * 31 + c) * 31 + (long) d) * 31 + e;
    }

    public static double widenFloat(float f) {
        return f;
    }

    public static float half(float f) {
        return f / 2;
    }

    public static double scale(double d, int n) {
        return d * n;
    }

    public static int fromByte(byte b) {
        return b;
    }

    public static int fromChar(char c) {
        return c;
    }

    public static int fromShort(short s) {
        return s;
    }

    public static int fromBoolean(boolean z) {
        return z ? 7 : 9;
    }

    public static byte toByte(int i) {
        return (byte) i;
    }

    public static char toChar(int i) {
        return (char) i;
    }

    public static short toShort(int i) {
        return (short) i;
    }

    public static boolean isPositive(int i) {
        return i > 0;
    }

    public static Object identity(Object o) {
        return o;
    }

    public static Object nothing() {
        return null;
    }

    public static void noResult(int a) {
    }

    public static void main(String[] args) {
    }
}
