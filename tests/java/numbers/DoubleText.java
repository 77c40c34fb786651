// Double and Float text: toString of edge values, seeded bit patterns over every exponent read
// back to the same bits through their text (the texts themselves are in ShortestDigits: the
// host prints more digits than needed for some), and parsing: the nearest double of hard texts
// (ties, the subnormal edge, overflow, 2^53 + 1, long digit runs near a midpoint, huge and tiny
// exponents), signs, blanks, suffixes and the texts that are refused (the exception's class
// only: its message is this VM's own).
public class DoubleText {
    static long seed = 0x9E3779B97F4A7C15L;

    static long next() {
        seed = seed * 6364136223846793005L + 1442695040888963407L;
        return seed;
    }

    // The bits a text parses to (as bits: the host's texts of some values have more digits
    // than needed).
    static void parse(String text) {
        String shown = text.length() > 60 ? text.substring(0, 30) + "..." + text.length() : text;
        try {
            double d = Double.parseDouble(text);
            System.out.println("double(" + shown + ") = " + Long.toHexString(Double.doubleToLongBits(d)));
        } catch (NumberFormatException e) {
            System.out.println("double(" + shown + ") threw " + e.getClass().getName());
        }
        try {
            float f = Float.parseFloat(text);
            System.out.println("float(" + shown + ") = " + Integer.toHexString(Float.floatToIntBits(f)));
        } catch (NumberFormatException e) {
            System.out.println("float(" + shown + ") threw " + e.getClass().getName());
        }
    }

    static String repeat(char c, int n) {
        StringBuffer b = new StringBuffer();
        for (int i = 0; i < n; i++) b.append(c);
        return b.toString();
    }

    public static void main(String[] args) {
        double[] doubles = {0.0, -0.0, 1.0, -1.0, 0.1, 0.001, 1.0E-4, 0.01, 9999999.0, 1.0E7, 1.0E10, 123456789.0,
            1.0E21, 1.0E22, 4.9E-324, 2.2250738585072014E-308, 2.225073858507201E-308,
            1.7976931348623157E308, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Math.PI,
            Math.E, 1.0 / 3, 2.0 / 3, 100.0, 1234.5, 0.5, 0.25, 5.0E-324, 1.0E-323, 9007199254740992.0,
            9007199254740994.0, 4.35, 0.3, 1.1, 2.7182818284590455, 1.0E-5, 123.456e-300};
        for (int i = 0; i < doubles.length; i++) {
            double d = doubles[i];
            System.out.println(d + " " + Double.toString(-d) + " " + Double.valueOf(d) + " " + (d == Double.parseDouble("" + d)));
        }
        float[] floats = {0.0f, -0.0f, 1.0f, 0.1f, 1.0E-4f, 0.001f, 9999999.0f, 1.0E7f, 1.0E10f, 1.4E-45f,
            3.4028235E38f, Float.NaN, Float.POSITIVE_INFINITY, 16777216.0f, 16777218.0f,
            0.3f, 1.1f, 3.1415927f, 33554432.0f, 8.507059E37f};
        for (int i = 0; i < floats.length; i++) {
            float f = floats[i];
            System.out.println(f + " " + Float.toString(-f) + " " + (double) f + " " + (f == Float.parseFloat("" + f)));
        }
        // Seeded bit patterns over every exponent read back through their texts: the patterns
        // that do not come back.
        int lost = 0;
        for (int i = 0; i < 500; i++) {
            long bits = (next() & 0x800fffffffffffffL) | ((long) ((i * 7) % 2047) << 52);
            if (Double.doubleToRawLongBits(Double.parseDouble(Double.toString(Double.longBitsToDouble(bits)))) != bits) {
                System.out.println("lost " + Long.toHexString(bits));
                lost++;
            }
            int floatBits = (int) (next() >>> 32) & 0x807fffff | ((i * 3) % 255) << 23;
            if (Float.floatToRawIntBits(Float.parseFloat(Float.toString(Float.intBitsToFloat(floatBits)))) != floatBits) {
                System.out.println("lost " + Integer.toHexString(floatBits));
                lost++;
            }
        }
        System.out.println(lost + " lost");
        String[] texts = {"1e23", "1E23", "8.41e21", "2.4703282292062328e-324", "2.4703282292062327e-324",
            "9007199254740993", "9007199254740995", "1.7976931348623157e308", "1.7976931348623158e308",
            "1.7976931348623159e308", "4.9e-324", "2.2250738585072011e-308", "2.2250738585072012e-308",
            "1e99999999999", "1e-99999999999", "1e0000000000000000002", "0.1", "-0", "-0.0", "+0.5", "  1.5  ",
            "\t2.5\n", "1.5d", "1.5D", "1.5f", "1.5F", "Infinity", "-Infinity", "+Infinity", "NaN", "-NaN", "+NaN",
            "inf", "Inf", "nan", "infinity", ".", "e5", "1.5e", "1.5x", ".5", "5.", "1e", "", " ", "1..5",
            "1e+5", "1e-5", "1E+005", "00000000000000000000000001.5", "3.4028235e38", "3.4028236e38",
            "3.4028235677973366e38", "1.4e-45", "7.0e-46", "7.1e-46", "1.00000017881393421514957253748434595763683319091796875001",
            "0.00000000000000000000000000000000000000000000000000000001"};
        for (int i = 0; i < texts.length; i++) parse(texts[i]);
        // Long digit runs: a 300-digit text just above the midpoint between 1 and its successor,
        // one just below it, and 1 followed by 399 zeros scaled back down.
        String mid = "1.00000000000000011102230246251565404236316680908203125";
        parse(mid + repeat('0', 250) + "1");
        parse("1.0000000000000001110223024625156540423631668090820312" + repeat('4', 250));
        parse(mid);
        parse("1" + repeat('0', 399) + "e-300");
        parse("0." + repeat('0', 400) + "1e420");
        parse(repeat('9', 350));
        System.out.println(Double.valueOf("2.5").equals(Double.valueOf(2.5)) + " " + Double.valueOf(0.0).equals(Double.valueOf(-0.0))
                + " " + Double.compare(0.0, -0.0) + " " + Double.compare(Double.NaN, Double.POSITIVE_INFINITY) + " "
                + Float.compare(Float.NaN, Float.NaN) + " " + Double.valueOf(Double.NaN).equals(Double.valueOf(Double.NaN)));
        System.out.println(Double.isNaN(0.0 / 0.0) + " " + Double.isInfinite(-1 / 0.0) + " " + Float.isNaN(Float.NaN)
                + " " + Double.valueOf(1.5).hashCode() + " " + Float.valueOf(1.5f).hashCode() + " "
                + Long.toHexString(Double.doubleToLongBits(Double.longBitsToDouble(0x7ff0000000000001L))) + " "
                + Integer.toHexString(Float.floatToIntBits(Float.intBitsToFloat(0x7f800001))) + " "
                + Integer.toHexString(Float.floatToRawIntBits(Float.intBitsToFloat(0x7fc00001))));
        System.out.println(Double.valueOf(3.75).intValue() + " " + Double.valueOf(-3.75).longValue() + " "
                + Float.valueOf(1e20f).intValue() + " " + (int) Double.NaN + " " + (long) Float.NEGATIVE_INFINITY + " "
                + (int) 1e10 + " " + (float) 1e40 + " " + (float) 1.00000017881393421514957253748434595763683319091796875);
    }
}
