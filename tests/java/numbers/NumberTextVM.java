// expected: vm
// Number text where this VM's rules differ from the host's: a NumberFormatException's message is
// the text itself (null for a null text), "+1" is refused, digits are ASCII only, double texts
// take suffix runs and case-blind infinities (hexadecimal forms are read by the library on top
// of the built-in parser, as the host reads them), a text without a number
// is refused, "-NaN" keeps its sign in the raw bits, and toString gives the fewest digits that
// single the value out (the host prints more for some).
public class NumberTextVM {
    static void parseInt(String text, int radix) {
        try {
            System.out.println("parseInt(" + text + ", " + radix + ") = " + Integer.parseInt(text, radix));
        } catch (NumberFormatException e) {
            System.out.println("parseInt(" + text + ", " + radix + ") threw " + e);
        }
    }

    static void parseLong(String text) {
        try {
            System.out.println("parseLong(" + text + ") = " + Long.parseLong(text));
        } catch (NumberFormatException e) {
            System.out.println("parseLong(" + text + ") threw " + e);
        }
    }

    static void parseDouble(String text) {
        try {
            double d = Double.parseDouble(text);
            System.out.println("parseDouble(" + text + ") = " + d + " raw "
                    + Long.toHexString(Double.doubleToRawLongBits(d)) + " bits " + Long.toHexString(Double.doubleToLongBits(d)));
        } catch (RuntimeException e) {
            System.out.println("parseDouble(" + text + ") threw " + e);
        }
        try {
            System.out.println("parseFloat(" + text + ") = " + Float.parseFloat(text));
        } catch (RuntimeException e) {
            System.out.println("parseFloat(" + text + ") threw " + e);
        }
    }

    public static void main(String[] args) {
        parseInt("2147483647", 10);
        parseInt("2147483648", 10);
        parseInt("-2147483648", 10);
        parseInt("-", 10);
        parseInt("+1", 10);
        parseInt("a", 10);
        parseInt("", 10);
        parseInt(null, 10);
        parseInt("Zz", 36);
        parseInt("10", 37);
        parseInt("\u0661\u0662", 10);
        parseLong("9223372036854775808");
        parseLong("-9223372036854775808");
        parseLong("+7");
        parseLong(null);
        String[] texts = {"1.5fFdD", "1.5d", " 1.5 ", "1.5x", "d", "fD", "", "-INFINITY", "infinity", "Infinity",
            "inf", "NaN", "-NaN", "nan", "0x1p3", "1.5e", null};
        for (int i = 0; i < texts.length; i++) parseDouble(texts[i]);
        System.out.println(Integer.toHexString(Float.floatToIntBits(Float.intBitsToFloat(0x7f800001))));
        // Fewest digits: values the host prints with a digit too many.
        double[] doubles = {1e23, 2e23, 8.41e21, 5.8936119163460432E16, 5.8625155542708234E18,
            Double.MIN_VALUE, 9.007199254740993E15};
        for (int i = 0; i < doubles.length; i++) System.out.println("" + doubles[i]);
        float[] floats = {Float.MIN_NORMAL, 2.76498691E12f, 7.7135448E16f, -2.95290307E11f, 4.30441398E11f,
            9.2109772E17f, 1.0E10f, 2.0E-8f};
        for (int i = 0; i < floats.length; i++) System.out.println("" + floats[i]);
    }
}
