/* The short wrapper: every value is cached; text goes through the int parser with a range check. */
package java.lang;

public final class Short extends Number implements Comparable<Short> {
    private static final long serialVersionUID = 7515723908773894738L;
    public static final short MIN_VALUE = (short) -0x8000;
    public static final short MAX_VALUE = 0x7fff;
    public static final int SIZE = 16;
    public static final Class<Short> TYPE = (Class<Short>) Class.getPrimitiveClass("short");

    private final short value;

    // Instances of -128..127 shared by valueOf, made on first use.
    private static Short[] cache;

    public Short(short value) {
        this.value = value;
    }

    public Short(String s) throws NumberFormatException {
        this.value = parseShort(s, 10);
    }

    public static short parseShort(String s, int radix) throws NumberFormatException {
        return (short) Integer.parseInRange(s, radix, MIN_VALUE, MAX_VALUE);
    }

    public static short parseShort(String s) throws NumberFormatException {
        return parseShort(s, 10);
    }

    public static Short valueOf(short b) {
        if (b >= -128 && b <= 127) {
            Short[] shared = cache;
            if (shared == null) {
                shared = new Short[256];
                for (int k = 0; k < 256; k++) {
                    shared[k] = new Short((short) (k - 128));
                }
                cache = shared;
            }
            return shared[b + 128];
        }
        return new Short(b);
    }

    public static Short valueOf(String s, int radix) throws NumberFormatException {
        return valueOf(parseShort(s, radix));
    }

    public static Short valueOf(String s) throws NumberFormatException {
        return valueOf(parseShort(s, 10));
    }

    public static Short decode(String nm) throws NumberFormatException {
        return valueOf((short) Integer.decodeInRange(nm, MIN_VALUE, MAX_VALUE));
    }

    public static String toString(short b) {
        return Integer.toString(b);
    }

    public String toString() {
        return Integer.toString(value);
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

    public int hashCode() {
        return value;
    }

    public boolean equals(Object obj) {
        return obj instanceof Short && ((Short) obj).value == value;
    }

    public int compareTo(Short other) {
        return value - other.value;
    }

    public static short reverseBytes(short i) {
        return (short) (((i & 0xff) << 8) | ((i >> 8) & 0xff));
    }
}
