/*
 * The long wrapper and the long operations: digits in any radix and parsing are built-in
 * natives (toString(long, int, boolean) and parseLong(String, int)); the bit operations are
 * Java. The VM makes instances through the (J)V constructor and reads `value` by name.
 */
package java.lang;

public final class Long extends Number implements Comparable<Long> {
    private static final long serialVersionUID = 4290774380558885855L;
    public static final long MIN_VALUE = 0x8000000000000000L;
    public static final long MAX_VALUE = 0x7fffffffffffffffL;
    public static final int SIZE = 64;
    public static final Class<Long> TYPE = (Class<Long>) Class.getPrimitiveClass("long");

    private final long value;

    private static Long[] cache;

    public Long(long value) {
        this.value = value;
    }

    public Long(String s) throws NumberFormatException {
        this.value = parseLong(s, 10);
    }

    private static native String toString(long value, int radix, boolean unsigned);

    public static native long parseLong(String s, int radix) throws NumberFormatException;

    public static long parseLong(String s) throws NumberFormatException {
        return parseLong(s, 10);
    }

    public static String toString(long i, int radix) {
        return toString(i, radix, false);
    }

    public static String toString(long i) {
        return toString(i, 10, false);
    }

    public static String toHexString(long i) {
        return toString(i, 16, true);
    }

    public static String toOctalString(long i) {
        return toString(i, 8, true);
    }

    public static String toBinaryString(long i) {
        return toString(i, 2, true);
    }

    public static Long valueOf(long l) {
        if (l >= -128 && l <= 127) {
            Long[] shared = cache;
            if (shared == null) {
                shared = new Long[256];
                for (int k = 0; k < 256; k++) {
                    shared[k] = new Long(k - 128);
                }
                cache = shared;
            }
            return shared[(int) l + 128];
        }
        return new Long(l);
    }

    public static Long valueOf(String s) throws NumberFormatException {
        return valueOf(parseLong(s, 10));
    }

    public static Long valueOf(String s, int radix) throws NumberFormatException {
        return valueOf(parseLong(s, radix));
    }

    public static Long decode(String nm) throws NumberFormatException {
        return valueOf(decodeText(nm, 64));
    }

    /**
     * The value of decimal, hexadecimal (0x, 0X, #) or octal (leading 0) text with an optional
     * sign, which must fit in a signed number of the given bits; the text is the message of the
     * NumberFormatException otherwise.
     */
    static long decodeText(String nm, int bits) {
        int length = nm.length();
        int index = 0;
        boolean negative = false;
        if (length > 0 && nm.charAt(0) == '-') {  // no '+': the Java 6 grammar has none
            negative = true;
            index = 1;
        }
        int radix = 10;
        if (index + 1 < length && nm.charAt(index) == '0' && (nm.charAt(index + 1) == 'x' || nm.charAt(index + 1) == 'X')) {
            radix = 16;
            index += 2;
        } else if (index < length && nm.charAt(index) == '#') {
            radix = 16;
            index += 1;
        } else if (index + 1 < length && nm.charAt(index) == '0') {
            radix = 8;
            index += 1;
        }
        if (index >= length) {
            throw new NumberFormatException(nm);
        }
        // accumulated on the negative side, where the most negative value fits
        long limit = negative ? -(1L << (bits - 1)) : -((1L << (bits - 1)) - 1);
        long multmin = limit / radix;
        long result = 0;
        for (; index < length; index++) {
            int digit = Character.digit(nm.charAt(index), radix);
            if (digit < 0 || result < multmin) {
                throw new NumberFormatException(nm);
            }
            result *= radix;
            if (result < limit + digit) {
                throw new NumberFormatException(nm);
            }
            result -= digit;
        }
        return negative ? result : -result;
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
        return (int) (value ^ (value >>> 32));
    }

    public boolean equals(Object obj) {
        return obj instanceof Long && ((Long) obj).value == value;
    }

    public int compareTo(Long other) {
        return value < other.value ? -1 : (value == other.value ? 0 : 1);
    }

    public static long highestOneBit(long i) {
        return i == 0 ? 0 : (1L << (63 - numberOfLeadingZeros(i)));
    }

    public static long lowestOneBit(long i) {
        return i & -i;
    }

    public static int numberOfLeadingZeros(long i) {
        int high = (int) (i >>> 32);
        return high != 0 ? Integer.numberOfLeadingZeros(high) : 32 + Integer.numberOfLeadingZeros((int) i);
    }

    public static int numberOfTrailingZeros(long i) {
        int low = (int) i;
        return low != 0 ? Integer.numberOfTrailingZeros(low) : 32 + Integer.numberOfTrailingZeros((int) (i >>> 32));
    }

    public static int bitCount(long i) {
        return Integer.bitCount((int) i) + Integer.bitCount((int) (i >>> 32));
    }

    public static long rotateLeft(long i, int distance) {
        return (i << distance) | (i >>> -distance);
    }

    public static long rotateRight(long i, int distance) {
        return (i >>> distance) | (i << -distance);
    }

    public static long reverse(long i) {
        return ((long) Integer.reverse((int) i) << 32) | (Integer.reverse((int) (i >>> 32)) & 0xffffffffL);
    }

    public static long reverseBytes(long i) {
        return ((long) Integer.reverseBytes((int) i) << 32) | (Integer.reverseBytes((int) (i >>> 32)) & 0xffffffffL);
    }

    public static int signum(long i) {
        return (int) ((i >> 63) | (-i >>> 63));
    }

    public static Long getLong(String name) {
        return getLong(name, null);
    }

    public static Long getLong(String name, long defaultValue) {
        Long value = getLong(name, null);
        return value == null ? valueOf(defaultValue) : value;
    }

    /** The system property of that name decoded, or defaultValue when absent or not a number. */
    public static Long getLong(String name, Long defaultValue) {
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
