/*
 * The float wrapper: IEEE bit conversions are built-in natives; text is parsed through the
 * double parser and rounded to float once (a double exactly halfway between two floats is
 * decided against the exact decimal text). The VM makes instances through the (F)V
 * constructor and reads `value` by name.
 */
package java.lang;

public final class Float extends Number implements Comparable<Float> {
    private static final long serialVersionUID = -2671257302660747028L;
    public static final float POSITIVE_INFINITY = 1.0f / 0.0f;
    public static final float NEGATIVE_INFINITY = -1.0f / 0.0f;
    public static final float NaN = 0.0f / 0.0f;
    public static final float MAX_VALUE = 3.4028235e+38f;
    public static final float MIN_NORMAL = 1.17549435E-38f;
    public static final float MIN_VALUE = 1.4e-45f;
    public static final int MAX_EXPONENT = 127;
    public static final int MIN_EXPONENT = -126;
    public static final Class<Float> TYPE = (Class<Float>) Class.getPrimitiveClass("float");
    public static final int SIZE = 32;

    private final float value;

    public Float(float value) {
        this.value = value;
    }

    public Float(double value) {
        this.value = (float) value;
    }

    public Float(String s) throws NumberFormatException {
        this.value = parseFloat(s);
    }

    public static native int floatToIntBits(float value);

    public static native int floatToRawIntBits(float value);

    public static native float intBitsToFloat(int bits);

    public static float parseFloat(String s) throws NumberFormatException {
        if (s != null && HexFloat.isHex(s)) {
            return intBitsToFloat((int) HexFloat.parse(s, true));  // rounded once, to float
        }
        double d = Double.valueOf0(s);
        float f = (float) d;
        if (d != d || d == (double) f || !isHalfway(d)) {
            return f;
        }
        // d lies exactly between two floats: the text's own value decides, unless it is d
        int side = DecimalDigits.compareDecimal(s, d);
        if (side == 0) {
            return f;
        }
        boolean fAbove = Math.abs((double) f) > Math.abs(d);
        if ((side > 0) == fAbove) {
            return f;
        }
        // the other neighbour: one unit toward the text's side of d
        int bits = floatToRawIntBits(f);
        return intBitsToFloat(side > 0 ? bits + 1 : bits - 1);
    }

    /** True when the finite d is the midpoint of two adjacent floats (or of MAX_VALUE and 2^128). */
    private static boolean isHalfway(double d) {
        double magnitude = Math.abs(d);
        if (magnitude >= MIN_NORMAL) {
            long bits = Double.doubleToRawLongBits(magnitude);
            return (bits & 0x1fffffffL) == 0x10000000L && magnitude < 3.4028236692093846E38;  // 2^128
        }
        // below the normal range the float unit is 2^-149: a midpoint is an odd multiple of 2^-150
        double units = magnitude * 1.42724769270596E45;  // 2^150, exact
        long whole = (long) units;
        return whole == units && (whole & 1) == 1;
    }

    public static Float valueOf(String s) throws NumberFormatException {
        return new Float(parseFloat(s));
    }

    public static String toHexString(float f) {
        return HexFloat.toHexString(floatToRawIntBits(f) & 0xFFFFFFFFL, true);
    }

    public static Float valueOf(float f) {
        return new Float(f);
    }

    public static String toString(float f) {
        return DecimalDigits.toString(f);
    }

    public static boolean isNaN(float v) {
        return v != v;
    }

    public static boolean isInfinite(float v) {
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
        return value;
    }

    public double doubleValue() {
        return value;
    }

    public int hashCode() {
        return floatToIntBits(value);
    }

    public boolean equals(Object obj) {
        return obj instanceof Float && floatToIntBits(((Float) obj).value) == floatToIntBits(value);
    }

    public static int compare(float f1, float f2) {
        if (f1 < f2) {
            return -1;
        }
        if (f1 > f2) {
            return 1;
        }
        int bits1 = floatToIntBits(f1);
        int bits2 = floatToIntBits(f2);
        return bits1 == bits2 ? 0 : (bits1 < bits2 ? -1 : 1);
    }

    public int compareTo(Float other) {
        return compare(value, other.value);
    }
}
