/*
 * The double wrapper: IEEE bit conversions and decimal text parsing are built-in natives
 * (valueOf0 parses; hexadecimal text is HexFloat's); the text of a value is the fewest digits that single it out (DecimalDigits). The
 * VM makes instances through the (D)V constructor and reads `value` by name.
 */
package java.lang;

public final class Double extends Number implements Comparable<Double> {
    private static final long serialVersionUID = -9172774392245257468L;
    public static final double POSITIVE_INFINITY = 1.0 / 0.0;
    public static final double NEGATIVE_INFINITY = -1.0 / 0.0;
    public static final double NaN = 0.0d / 0.0;
    public static final double MAX_VALUE = 1.7976931348623157E308;
    public static final double MIN_NORMAL = 2.2250738585072014E-308;
    public static final double MIN_VALUE = 4.9E-324;
    public static final int MAX_EXPONENT = 1023;
    public static final int MIN_EXPONENT = -1022;
    public static final Class<Double> TYPE = (Class<Double>) Class.getPrimitiveClass("double");
    public static final int SIZE = 64;

    private final double value;

    public Double(double value) {
        this.value = value;
    }

    public Double(String s) throws NumberFormatException {
        this.value = parseDouble(s);
    }

    public static native long doubleToLongBits(double value);

    public static native long doubleToRawLongBits(double value);

    public static native double longBitsToDouble(long bits);

    /**
     * The double nearest the decimal text (blanks around it and a run of the suffix letters
     * F, D, f, d allowed after it; Infinity and NaN with an optional sign). Text holding no
     * number throws NumberFormatException with the text as message; null NullPointerException.
     */
    static native double valueOf0(String s);

    /** Decimal text through the built-in parser; hexadecimal text ("0x1.8p1") through HexFloat. */
    public static double parseDouble(String s) throws NumberFormatException {
        if (s != null && HexFloat.isHex(s)) {
            return longBitsToDouble(HexFloat.parse(s, false));
        }
        return valueOf0(s);
    }

    public static Double valueOf(String s) throws NumberFormatException {
        return new Double(parseDouble(s));
    }

    public static String toHexString(double d) {
        return HexFloat.toHexString(doubleToRawLongBits(d), false);
    }

    public static Double valueOf(double d) {
        return new Double(d);
    }

    public static String toString(double d) {
        return DecimalDigits.toString(d);
    }

    public static boolean isNaN(double v) {
        return v != v;
    }

    public static boolean isInfinite(double v) {
        return v == POSITIVE_INFINITY || v == NEGATIVE_INFINITY;
    }

    public boolean isNaN() {
        return value != value;
    }

    public boolean isInfinite() {
        return isInfinite(value);
    }

    public String toString() {
        return DecimalDigits.toString(value);
    }

    public byte byteValue() {
        return (byte) value;
    }

    public short shortValue() {
        return (short) value;
    }

    public int intValue() {
        return (int) value;
    }

    public long longValue() {
        return (long) value;
    }

    public float floatValue() {
        return (float) value;
    }

    public double doubleValue() {
        return value;
    }

    public int hashCode() {
        long bits = doubleToLongBits(value);
        return (int) (bits ^ (bits >>> 32));
    }

    public boolean equals(Object obj) {
        return obj instanceof Double && doubleToLongBits(((Double) obj).value) == doubleToLongBits(value);
    }

    /** Numeric order, with -0.0 below 0.0 and NaN above everything (and equal to itself). */
    public static int compare(double d1, double d2) {
        if (d1 < d2) {
            return -1;
        }
        if (d1 > d2) {
            return 1;
        }
        long bits1 = doubleToLongBits(d1);
        long bits2 = doubleToLongBits(d2);
        return bits1 == bits2 ? 0 : (bits1 < bits2 ? -1 : 1);
    }

    public int compareTo(Double other) {
        return compare(value, other.value);
    }
}
