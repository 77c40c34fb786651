/*
 * The int wrapper and the int operations: digits in any radix and parsing are built-in
 * natives (toString(int, int, boolean) and parseInt(String, int)); the bit operations are
 * Java. The VM makes instances through the (I)V constructor and reads `value` by name.
 */
package java.lang;

public final class Integer extends Number implements Comparable<Integer> {
    private static final long serialVersionUID = 1360826667806852920L;
    public static final int MIN_VALUE = 0x80000000;
    public static final int MAX_VALUE = 0x7fffffff;
    public static final int SIZE = 32;
    public static final Class<Integer> TYPE = (Class<Integer>) Class.getPrimitiveClass("int");

    private final int value;

    // Instances of -128..127 shared by valueOf, made on first use.
    private static Integer[] cache;

    public Integer(int value) {
        this.value = value;
    }

    public Integer(String s) throws NumberFormatException {
        this.value = parseInt(s, 10);
    }

    /** Digits of value in radix (2..36, else 10): signed, or the unsigned 32-bit number. */
    private static native String toString(int value, int radix, boolean unsigned);

    public static native int parseInt(String s, int radix) throws NumberFormatException;

    public static int parseInt(String s) throws NumberFormatException {
        return parseInt(s, 10);
    }

    public static String toString(int i, int radix) {
        return toString(i, radix, false);
    }

    public static String toString(int i) {
        return toString(i, 10, false);
    }

    public static String toHexString(int i) {
        return toString(i, 16, true);
    }

    public static String toOctalString(int i) {
        return toString(i, 8, true);
    }

    public static String toBinaryString(int i) {
        return toString(i, 2, true);
    }

    public static Integer valueOf(int i) {
        if (i >= -128 && i <= 127) {
            Integer[] shared = cache;
            if (shared == null) {
                shared = new Integer[256];
                for (int k = 0; k < 256; k++) {
                    shared[k] = new Integer(k - 128);
                }
                cache = shared;
            }
            return shared[i + 128];
        }
        return new Integer(i);
    }

    public static Integer valueOf(String s) throws NumberFormatException {
        return valueOf(parseInt(s, 10));
    }

    public static Integer valueOf(String s, int radix) throws NumberFormatException {
        return valueOf(parseInt(s, radix));
    }

    /** Decimal, hexadecimal (0x, 0X, #) or octal (leading 0) text with an optional sign. */
    public static Integer decode(String nm) throws NumberFormatException {
        long value = Long.decodeText(nm, 32);
        return valueOf((int) value);
    }

    /** parseInt for the narrower wrappers: a value outside min..max is refused. */
    static int parseInRange(String s, int radix, int min, int max) throws NumberFormatException {
        int i = parseInt(s, radix);
        if (i < min || i > max) {
            throw new NumberFormatException("Value out of range. Value:\"" + s + "\" Radix:" + radix);
        }
        return i;
    }

    /** decode for the narrower wrappers: a value outside min..max is refused. */
    static int decodeInRange(String nm, int min, int max) throws NumberFormatException {
        int i = decode(nm).intValue();
        if (i < min || i > max) {
            throw new NumberFormatException("Value " + i + " out of range from input " + nm);
        }
        return i;
    }

    public byte byteValue() {
        return (byte) value;
    }

    public short shortValue() {
        return (short) value;
    }

    public int intValue() {
        return value;
    }

    public long longValue() {
        return value;
    }

    public float floatValue() {
        return value;
    }

    public double doubleValue() {
        return value;
    }

    public String toString() {
        return toString(value, 10, false);
    }

    public int hashCode() {
        return value;
    }

    public boolean equals(Object obj) {
        return obj instanceof Integer && ((Integer) obj).value == value;
    }

    public int compareTo(Integer other) {
        return value < other.value ? -1 : (value == other.value ? 0 : 1);
    }

    public static int highestOneBit(int i) {
        return i == 0 ? 0 : (1 << (31 - numberOfLeadingZeros(i)));
    }

    public static int lowestOneBit(int i) {
        return i & -i;
    }

    public static int numberOfLeadingZeros(int i) {
        if (i == 0) {
            return 32;
        }
        int n = 0;
        if ((i & 0xffff0000) == 0) { n += 16; i <<= 16; }
        if ((i & 0xff000000) == 0) { n += 8; i <<= 8; }
        if ((i & 0xf0000000) == 0) { n += 4; i <<= 4; }
        if ((i & 0xc0000000) == 0) { n += 2; i <<= 2; }
        if ((i & 0x80000000) == 0) { n += 1; }
        return n;
    }

    public static int numberOfTrailingZeros(int i) {
        if (i == 0) {
            return 32;
        }
        return 31 - numberOfLeadingZeros(i & -i);
    }

    public static int bitCount(int i) {
        i = i - ((i >>> 1) & 0x55555555);
        i = (i & 0x33333333) + ((i >>> 2) & 0x33333333);
        i = (i + (i >>> 4)) & 0x0f0f0f0f;
        return (i * 0x01010101) >>> 24;
    }

    public static int rotateLeft(int i, int distance) {
        return (i << distance) | (i >>> -distance);
    }

    public static int rotateRight(int i, int distance) {
        return (i >>> distance) | (i << -distance);
    }

    public static int reverse(int i) {
        i = ((i & 0x55555555) << 1) | ((i >>> 1) & 0x55555555);
        i = ((i & 0x33333333) << 2) | ((i >>> 2) & 0x33333333);
        i = ((i & 0x0f0f0f0f) << 4) | ((i >>> 4) & 0x0f0f0f0f);
        return reverseBytes(i);
    }

    public static int reverseBytes(int i) {
        return (i << 24) | ((i & 0xff00) << 8) | ((i >>> 8) & 0xff00) | (i >>> 24);
    }

    public static int signum(int i) {
        return (i >> 31) | (-i >>> 31);
    }

    public static Integer getInteger(String name) {
        return getInteger(name, null);
    }

    public static Integer getInteger(String name, int defaultValue) {
        Integer value = getInteger(name, null);
        return value == null ? valueOf(defaultValue) : value;
    }

    /** The system property of that name decoded, or defaultValue when absent or not a number. */
    public static Integer getInteger(String name, Integer defaultValue) {
        String text = null;
        try {
            text = System.getProperty(name);
        } catch (IllegalArgumentException e) {
        } catch (NullPointerException e) {
        }
        if (text != null) {
            try {
                return decode(text);
            } catch (NumberFormatException e) {
            }
        }
        return defaultValue;
    }
}
