// Float values whose shortest text the host's java (before 19) prints with extra digits, such
// as Float.MIN_NORMAL, are left out: this VM prints the shortest text, as the API asks.
public class PrintPrimitives {
    public static void main(String[] args) {
        float[] floats = {0.0f, -0.0f, 1.0f, -1.5f, 0.1f, 3.4028235E38f, 1.4E-45f, 1.0E-10f, 1.0E7f, 9999999.0f,
            1.0E-3f, 9.999999E-4f, 5.0E-5f, 0.33333334f, 100.0f, Float.NaN, Float.POSITIVE_INFINITY,
            Float.NEGATIVE_INFINITY, 16777216.0f, 2.5E-10f};
        for (int i = 0; i < floats.length; i++) {
            System.out.print(floats[i]);
            System.out.print(' ');
            System.out.println(floats[i]);
        }
        double[] doubles = {0.0, -0.0, 1.0, -1.5, 0.1, 0.3, 1.0 / 3, 2.0 / 3, 1.7976931348623157E308, 4.9E-324,
            2.2250738585072014E-308, 1.0E7, 9999999.999, 1.0E-3, 9.99E-4, 123456789012.0, 1.0E21, 1.0E22,
            Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, 100.0, 1234.5678, 3.141592653589793,
            2.718281828459045, 5.0E-324 * 3, 9007199254740993.0};
        for (int i = 0; i < doubles.length; i++) {
            System.out.print(doubles[i]);
            System.out.print(' ');
            System.out.println(doubles[i]);
        }
        System.out.println((byte) -128);
        System.out.println((short) 32767);
        System.out.println('\u00e9');
        System.out.println(-2147483648);
        System.out.println(-9223372036854775808L);
        System.out.println(true);
        System.out.println(new char[] {'o', 'k'});
        System.out.print((byte) 7);
        System.out.print((short) -7);
        System.out.print(1L);
        System.out.print(false);
        System.out.print(new char[] {'!'});
        System.out.println();
        System.out.println(0.5f + 0.25);
        System.out.println((float) 0.1 + " " + (double) 0.1f);
    }
}
