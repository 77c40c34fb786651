// The primitive wrappers: caches, parse and decode forms, text forms, compare, hash and equals.
public class Wrappers {
    static void parse(String what, String text) {
        try {
            Object value;
            if (what.equals("int")) {
                value = Integer.parseInt(text);
            } else if (what.equals("int16")) {
                value = Integer.parseInt(text, 16);
            } else if (what.equals("long")) {
                value = Long.parseLong(text);
            } else if (what.equals("byte")) {
                value = Byte.parseByte(text);
            } else if (what.equals("short")) {
                value = Short.parseShort(text);
            } else if (what.equals("decode")) {
                value = Integer.decode(text);
            } else if (what.equals("decodeLong")) {
                value = Long.decode(text);
            } else if (what.equals("decodeByte")) {
                value = Byte.decode(text);
            } else if (what.equals("decodeShort")) {
                value = Short.decode(text);
            } else if (what.equals("double")) {
                value = Double.parseDouble(text);
            } else if (what.equals("float")) {
                value = Float.parseFloat(text);
            } else {
                value = Boolean.parseBoolean(text);
            }
            System.out.println(what + " '" + text + "' = " + value + " " + value.getClass().getName());
        } catch (NumberFormatException e) {
            System.out.println(what + " '" + text + "' -> NumberFormatException");
        }
    }

    public static void main(String[] args) {
        System.out.println((Integer.valueOf(127) == Integer.valueOf(127)) + " " + (Integer.valueOf(-128) == Integer.valueOf(-128))
                + " " + (Integer.valueOf(128) == Integer.valueOf(128)) + " " + Integer.valueOf(128).equals(Integer.valueOf(128)));
        Integer boxed = 100;
        Integer same = 100;
        Long boxedLong = 100L;
        Short s1 = (short) 5;
        Byte b1 = (byte) 5;
        Character c1 = 'a';
        Character c2 = 'a';
        System.out.println((boxed == same) + " " + (Long.valueOf(100) == boxedLong) + " " + (Short.valueOf((short) 5) == s1)
                + " " + (Byte.valueOf((byte) 5) == b1) + " " + (c1 == c2) + " " + (Boolean.valueOf("TRUE") == Boolean.TRUE));

        String[] decodes = {"0x1F", "0X1f", "#1F", "-#10", "010", "-010", "0", "-0", "12", "0x", "#", "-", "0x-1", "--1",
                "2147483647", "-2147483648", "2147483648", "0x7fffffff", "0x80000000", "-0x80000000", "08", " 1"};
        for (int i = 0; i < decodes.length; i++) {
            parse("decode", decodes[i]);
        }
        parse("decodeLong", "-0x8000000000000000");
        parse("decodeLong", "0777");
        parse("decodeByte", "0x7f");
        parse("decodeByte", "0x80");
        parse("decodeShort", "-#8000");
        String[] ints = {"0", "-0", "123", "-2147483648", "2147483647", "2147483648", "", "1_000", "1.0", "٣"};
        for (int i = 0; i < ints.length; i++) {
            parse("int", ints[i]);
        }
        parse("int16", "-FF");
        parse("int16", "7fffffff");
        parse("long", "-9223372036854775808");
        parse("long", "9223372036854775808");
        parse("byte", "127");
        parse("byte", "128");
        parse("short", "-32768");
        parse("short", "40000");
        parse("double", "1e3");
        parse("double", " 2.5 ");
        parse("double", "-Infinity");
        parse("double", "1d");
        parse("double", "abc");
        parse("float", "3.4028236e38");
        parse("boolean", "TrUe");
        parse("boolean", "yes");
        parse("boolean", null);

        System.out.println(Integer.toString(255, 16) + " " + Integer.toString(-255, 2) + " " + Integer.toHexString(-1) + " "
                + Integer.toOctalString(8) + " " + Integer.toBinaryString(10) + " " + Integer.toString(100, 99) + " "
                + Long.toString(-1L, 36) + " " + Long.toHexString(Long.MIN_VALUE) + " " + Long.toBinaryString(5));
        System.out.println(Byte.toString((byte) -7) + " " + Short.toString((short) 300) + " " + Boolean.toString(false) + " "
                + Character.toString('z') + " " + Double.toString(1e-5) + " " + Float.toString(1.0e10f));
        System.out.println(Integer.MIN_VALUE + " " + Integer.MAX_VALUE + " " + Long.MIN_VALUE + " " + Long.MAX_VALUE + " "
                + Byte.MIN_VALUE + " " + Byte.MAX_VALUE + " " + Short.MIN_VALUE + " " + Short.MAX_VALUE + " "
                + (int) Character.MIN_VALUE + " " + (int) Character.MAX_VALUE + " " + Character.MAX_RADIX);
        System.out.println(Double.MAX_VALUE + " " + Double.MIN_VALUE + " " + Double.MIN_NORMAL + " " + Float.MAX_VALUE + " "
                + Float.MIN_VALUE + " " + Float.MIN_NORMAL + " " + Integer.SIZE + " " + Long.SIZE + " " + Byte.SIZE + " "
                + Short.SIZE + " " + Character.SIZE + " " + Double.SIZE + " " + Float.SIZE);
        System.out.println(Integer.TYPE + " " + Long.TYPE + " " + Boolean.TYPE + " " + Byte.TYPE + " " + Short.TYPE + " "
                + Character.TYPE + " " + Float.TYPE + " " + Double.TYPE);

        System.out.println(Integer.valueOf(5).compareTo(7) + " " + Integer.valueOf(7).compareTo(5) + " "
                + Long.valueOf(Long.MIN_VALUE).compareTo(Long.MAX_VALUE) + " " + Byte.valueOf((byte) -1).compareTo((byte) 1) + " "
                + Short.valueOf((short) 9).compareTo((short) 9) + " " + Character.valueOf('b').compareTo('a') + " "
                + Boolean.TRUE.compareTo(false) + " " + Boolean.FALSE.compareTo(true) + " " + Double.compare(0.0, -0.0) + " "
                + Double.compare(Double.NaN, Double.POSITIVE_INFINITY) + " " + Float.compare(-0.0f, 0.0f) + " "
                + Double.valueOf(Double.NaN).compareTo(Double.NaN));
        System.out.println(Integer.valueOf(-5).hashCode() + " " + Long.valueOf(1L << 40).hashCode() + " " + Long.valueOf(-1).hashCode()
                + " " + Boolean.TRUE.hashCode() + " " + Boolean.FALSE.hashCode() + " " + Byte.valueOf((byte) -3).hashCode() + " "
                + Short.valueOf((short) 1000).hashCode() + " " + Character.valueOf('A').hashCode() + " "
                + Double.valueOf(1.5).hashCode() + " " + Float.valueOf(1.5f).hashCode() + " " + Double.valueOf(-0.0).hashCode());
        System.out.println(Integer.valueOf(1).equals(Long.valueOf(1)) + " " + Long.valueOf(1).equals(1L) + " "
                + Double.valueOf(Double.NaN).equals(Double.NaN) + " " + Double.valueOf(0.0).equals(-0.0) + " "
                + (0.0 == -0.0) + " " + Float.valueOf(1f).equals(1.0) + " " + Short.valueOf((short) 1).equals((short) 1) + " "
                + Boolean.valueOf(true).equals(Boolean.TRUE) + " " + Character.valueOf('x').equals('x'));
        Number n = Double.valueOf(-2.75);
        System.out.println(n.intValue() + " " + n.longValue() + " " + n.floatValue() + " " + n.byteValue() + " " + n.shortValue()
                + " " + Integer.valueOf(300).byteValue() + " " + Long.valueOf(70000).shortValue() + " " + Float.valueOf(1e10f).intValue());
        System.out.println(Integer.bitCount(255) + " " + Integer.reverse(1) + " " + Integer.highestOneBit(100) + " "
                + Integer.numberOfLeadingZeros(1) + " " + Integer.rotateLeft(0x80000001, 1) + " " + Long.numberOfTrailingZeros(1L << 40)
                + " " + Integer.signum(-9) + " " + Short.reverseBytes((short) 0x1234) + " " + Integer.reverseBytes(0x01020304));
        System.out.println(Character.isDigit('7') + " " + Character.isLetter('x') + " " + Character.isWhitespace('\t') + " "
                + Character.toUpperCase('q') + " " + Character.digit('f', 16) + " " + Character.forDigit(11, 16) + " "
                + Character.getType('A') + " " + (Character.getType('a') == Character.LOWERCASE_LETTER) + " "
                + Character.isHighSurrogate('\uD83D') + " " + Character.isLowSurrogate('\uD83D') + " "
                + Integer.toHexString(Character.toCodePoint('\uD83D', '\uDE00')) + " " + Character.charCount(0x1F600) + " "
                + Character.toChars(0x1F600).length + " " + Character.isSupplementaryCodePoint(0xFFFF) + " "
                + Character.isValidCodePoint(0x110000) + " " + Character.getNumericValue('8'));
        System.out.println(Integer.getInteger("no.such.property", 42) + " " + Long.getLong("no.such.property") + " "
                + Boolean.getBoolean("no.such.property"));
    }
}
