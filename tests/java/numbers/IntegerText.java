// Integer and Long text forms: toString in every radix (37 and 1 taken as 10), the unsigned
// hexadecimal, octal and binary forms, parsing with radixes and the texts that are refused
// (the exception's class only: its message is this VM's own), decode, valueOf and the bit
// functions.
public class IntegerText {
    static final int[] INTS = {0, 1, -1, 7, -7, 35, 36, 255, -255, 1295, 65535, 100000, Integer.MAX_VALUE,
        Integer.MIN_VALUE, Integer.MIN_VALUE + 1, 0x7f000000, 0x80000001, 0x12345678};
    static final long[] LONGS = {0L, 1L, -1L, 36L, 4294967295L, 4294967296L, -4294967296L, Long.MAX_VALUE,
        Long.MIN_VALUE, Long.MIN_VALUE + 1, 0x123456789abcdefL, 1000000000000000000L, -999999999999999999L};
    static final int[] RADIXES = {2, 3, 8, 10, 16, 36, 37, 1, 0, -16};

    static void parseInt(String text, int radix) {
        try {
            System.out.println("parseInt(" + text + ", " + radix + ") = " + Integer.parseInt(text, radix));
        } catch (NumberFormatException e) {
            System.out.println("parseInt(" + text + ", " + radix + ") threw " + e.getClass().getName());
        }
    }

    static void parseLong(String text, int radix) {
        try {
            System.out.println("parseLong(" + text + ", " + radix + ") = " + Long.parseLong(text, radix));
        } catch (NumberFormatException e) {
            System.out.println("parseLong(" + text + ", " + radix + ") threw " + e.getClass().getName());
        }
    }

    static void decode(String text) {
        try {
            System.out.println("decode(" + text + ") = " + Integer.decode(text) + " " + Long.decode(text));
        } catch (NumberFormatException e) {
            System.out.println("decode(" + text + ") threw " + e.getClass().getName());
        }
    }

    public static void main(String[] args) {
        for (int i = 0; i < INTS.length; i++) {
            int v = INTS[i];
            StringBuffer line = new StringBuffer(Integer.toString(v));
            for (int r = 0; r < RADIXES.length; r++) line.append(' ').append(Integer.toString(v, RADIXES[r]));
            line.append(" hex ").append(Integer.toHexString(v)).append(" oct ").append(Integer.toOctalString(v));
            line.append(" bin ").append(Integer.toBinaryString(v));
            line.append(" bits ").append(Integer.bitCount(v)).append(' ').append(Integer.numberOfLeadingZeros(v));
            line.append(' ').append(Integer.numberOfTrailingZeros(v)).append(' ').append(Integer.highestOneBit(v));
            line.append(' ').append(Integer.lowestOneBit(v)).append(' ').append(Integer.reverse(v));
            line.append(' ').append(Integer.reverseBytes(v)).append(' ').append(Integer.rotateLeft(v, 5));
            line.append(' ').append(Integer.rotateRight(v, 5)).append(' ').append(Integer.signum(v));
            System.out.println(line);
            // Each form read back.
            parseInt(Integer.toString(v, 36), 36);
            parseInt(Integer.toString(v, 2), 2);
        }
        for (int i = 0; i < LONGS.length; i++) {
            long v = LONGS[i];
            StringBuffer line = new StringBuffer(Long.toString(v));
            for (int r = 0; r < RADIXES.length; r++) line.append(' ').append(Long.toString(v, RADIXES[r]));
            line.append(" hex ").append(Long.toHexString(v)).append(" oct ").append(Long.toOctalString(v));
            line.append(" bin ").append(Long.toBinaryString(v));
            line.append(" bits ").append(Long.bitCount(v)).append(' ').append(Long.numberOfLeadingZeros(v));
            line.append(' ').append(Long.numberOfTrailingZeros(v)).append(' ').append(Long.highestOneBit(v));
            line.append(' ').append(Long.reverse(v)).append(' ').append(Long.reverseBytes(v));
            line.append(' ').append(Long.rotateLeft(v, 13)).append(' ').append(Long.signum(v));
            System.out.println(line);
            parseLong(Long.toString(v, 36), 36);
            parseLong(Long.toString(v, 7), 7);
        }
        String[] texts = {"0", "-0", "2147483647", "2147483648", "-2147483648", "-2147483649", "-", "", "a", "Zz",
            "zz", "1_000", " 1", "1 ", "0x10", "00017", "-00017", "9223372036854775807", "9223372036854775808",
            "-9223372036854775808", "12a", "--1"};
        for (int i = 0; i < texts.length; i++) {
            parseInt(texts[i], 10);
            parseInt(texts[i], 36);
            parseLong(texts[i], 10);
            parseLong(texts[i], 16);
        }
        parseInt("10", 37);
        parseInt("10", 1);
        parseLong("10", 37);
        String[] decoded = {"0x7fffffff", "0X10", "#ff", "-#ff", "010", "-010", "0", "-0x80000000", "0x80000000", "08",
            "0x", "#", "-"};
        for (int i = 0; i < decoded.length; i++) decode(decoded[i]);
        System.out.println(Integer.valueOf(127) == Integer.valueOf(127));
        System.out.println(Integer.valueOf("-42").intValue() + Long.valueOf("42").longValue());
        System.out.println(Integer.valueOf(5).compareTo(Integer.valueOf(7)) + " " + Long.valueOf(9).compareTo(Long.valueOf(2)));
        System.out.println(Integer.valueOf(77).hashCode() + " " + Long.valueOf(-5000000000L).hashCode() + " "
                + new Integer(3).equals(new Integer(3)) + " " + new Long(3).equals(new Integer(3)));
        System.out.println(Integer.MIN_VALUE + " " + Integer.MAX_VALUE + " " + Long.MIN_VALUE + " " + Long.MAX_VALUE);
    }
}
