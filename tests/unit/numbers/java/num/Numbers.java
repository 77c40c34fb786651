package num;

// Number text, parsing and arithmetic through the class library, on bit patterns.
public class Numbers {
    public static String doubleText(long bits) {
        return Double.toString(Double.longBitsToDouble(bits));
    }

    public static String floatText(int bits) {
        return Float.toString(Float.intBitsToFloat(bits));
    }

    public static long doubleRoundTrip(long bits) {
        return Double.doubleToRawLongBits(Double.parseDouble(Double.toString(Double.longBitsToDouble(bits))));
    }

    public static int floatRoundTrip(int bits) {
        return Float.floatToRawIntBits(Float.parseFloat(Float.toString(Float.intBitsToFloat(bits))));
    }

    public static long parseDouble(String text) {
        return Double.doubleToRawLongBits(Double.parseDouble(text));
    }

    public static long parseDoubleLongBits(String text) {
        return Double.doubleToLongBits(Double.parseDouble(text));
    }

    public static int parseFloat(String text) {
        return Float.floatToRawIntBits(Float.parseFloat(text));
    }

    public static int floatToIntBits(int rawBits) {
        return Float.floatToIntBits(Float.intBitsToFloat(rawBits));
    }

    public static double remainder(double a, double b) {
        return a % b;
    }

    public static float remainder(float a, float b) {
        return a % b;
    }

    public static int nextUp(int floatBits) {
        return Float.floatToRawIntBits(Math.nextUp(Float.intBitsToFloat(floatBits)));
    }

    public static int nextAfter(int floatBits, double direction) {
        return Float.floatToRawIntBits(Math.nextAfter(Float.intBitsToFloat(floatBits), direction));
    }

    public static String integerText(int value, int radix) {
        return Integer.toString(value, radix);
    }

    public static String hexText(int value) {
        return Integer.toHexString(value);
    }

    public static String longText(long value, int radix) {
        return Long.toString(value, radix);
    }

    public static String boxedText(double value) {
        return Double.valueOf(value).toString();
    }

    public static int decode(String text) {
        return Integer.decode(text).intValue();
    }

    public static long round(double value) {
        return Math.round(value);
    }

    public static double rint(double value) {
        return Math.rint(value);
    }

    public static double max(double a, double b) {
        return Math.max(a, b);
    }

    public static double min(double a, double b) {
        return Math.min(a, b);
    }

    public static double ulp(double value) {
        return Math.ulp(value);
    }

    public static double scalb(double value, int n) {
        return Math.scalb(value, n);
    }
}
