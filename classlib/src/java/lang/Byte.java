/* The byte wrapper: every value is cached; text goes through the int parser with a range check. */
package java.lang;

public final class Byte extends Number implements Comparable<Byte> {
    private static final long serialVersionUID = -7183698231559129828L;
    public static final byte MIN_VALUE = (byte) -0x80;
    public static final byte MAX_VALUE = 0x7f;
    public static final int SIZE = 8;
    public static final Class<Byte> TYPE = (Class<Byte>) Class.getPrimitiveClass("byte");

    private final byte value;

    // Instances of -128..127 shared by valueOf, made on first use.
    private static Byte[] cache;

    public Byte(byte value) {
        this.value = value;
    }

    public Byte(String s) throws NumberFormatException {
        this.value = parseByte(s, 10);
    }

    public static byte parseByte(String s, int radix) throws NumberFormatException {
        return (byte) Integer.parseInRange(s, radix, MIN_VALUE, MAX_VALUE);
    }

    public static byte parseByte(String s) throws NumberFormatException {
        return parseByte(s, 10);
    }

    public static Byte valueOf(byte b) {
        if (b >= -128 && b <= 127) {
            Byte[] shared = cache;
            if (shared == null) {
                shared = new Byte[256];
                for (int k = 0; k < 256; k++) {
                    shared[k] = new Byte((byte) (k - 128));
                }
                cache = shared;
            }
            return shared[b + 128];
        }
        return new Byte(b);
    }

    public static Byte valueOf(String s, int radix) throws NumberFormatException {
        return valueOf(parseByte(s, radix));
    }

    public static Byte valueOf(String s) throws NumberFormatException {
        return valueOf(parseByte(s, 10));
    }

    public static Byte decode(String nm) throws NumberFormatException {
        return valueOf((byte) Integer.decodeInRange(nm, MIN_VALUE, MAX_VALUE));
    }

    public static String toString(byte b) {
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
        return obj instanceof Byte && ((Byte) obj).value == value;
    }

    public int compareTo(Byte other) {
        return value - other.value;
    }
}
