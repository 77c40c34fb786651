// expected: vm
// Math shares every function with StrictMath here (the host's Math may differ from its
// StrictMath), so each Math function gives StrictMath's bits over specials and seeded
// arguments of every exponent; sqrt of a negative number or NaN is the canonical NaN, and a NaN
// dividend of % comes back unchanged, payload and sign kept.
public class MathVM {
    static long seed = 0x5DEECE66DL;

    static long next() {
        seed = seed * 6364136223846793005L + 1442695040888963407L;
        return seed;
    }

    static int differences = 0;

    static void same(String name, double x, double math, double strict) {
        if (Double.doubleToRawLongBits(math) != Double.doubleToRawLongBits(strict)) {
            System.out.println(name + " " + Long.toHexString(Double.doubleToRawLongBits(x)) + ": Math "
                    + Long.toHexString(Double.doubleToRawLongBits(math)) + ", StrictMath "
                    + Long.toHexString(Double.doubleToRawLongBits(strict)));
            differences++;
        }
    }

    static String raw(double d) {
        return Long.toHexString(Double.doubleToRawLongBits(d));
    }

    public static void main(String[] args) {
        double[] xs = new double[600];
        double[] specials = {0.0, -0.0, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY,
            Double.MIN_VALUE, Double.MAX_VALUE, 1.0, -1.0, 0.5, Math.PI, 1e22, 710.0, -746.0};
        System.arraycopy(specials, 0, xs, 0, specials.length);
        for (int i = specials.length; i < xs.length; i++) {
            xs[i] = Double.longBitsToDouble((next() & 0x800fffffffffffffL) | ((long) (i * 7 % 2047) << 52));
        }
        for (int i = 0; i < xs.length; i++) {
            double x = xs[i];
            double y = xs[(i * 13 + 5) % xs.length];
            same("sin", x, Math.sin(x), StrictMath.sin(x));
            same("cos", x, Math.cos(x), StrictMath.cos(x));
            same("tan", x, Math.tan(x), StrictMath.tan(x));
            same("asin", x, Math.asin(x), StrictMath.asin(x));
            same("acos", x, Math.acos(x), StrictMath.acos(x));
            same("atan", x, Math.atan(x), StrictMath.atan(x));
            same("exp", x, Math.exp(x), StrictMath.exp(x));
            same("expm1", x, Math.expm1(x), StrictMath.expm1(x));
            same("log", x, Math.log(x), StrictMath.log(x));
            same("log10", x, Math.log10(x), StrictMath.log10(x));
            same("log1p", x, Math.log1p(x), StrictMath.log1p(x));
            same("sinh", x, Math.sinh(x), StrictMath.sinh(x));
            same("cosh", x, Math.cosh(x), StrictMath.cosh(x));
            same("tanh", x, Math.tanh(x), StrictMath.tanh(x));
            same("cbrt", x, Math.cbrt(x), StrictMath.cbrt(x));
            same("sqrt", x, Math.sqrt(x), StrictMath.sqrt(x));
            same("ceil", x, Math.ceil(x), StrictMath.ceil(x));
            same("floor", x, Math.floor(x), StrictMath.floor(x));
            same("rint", x, Math.rint(x), StrictMath.rint(x));
            same("atan2", x, Math.atan2(x, y), StrictMath.atan2(x, y));
            same("hypot", x, Math.hypot(x, y), StrictMath.hypot(x, y));
            same("pow", x, Math.pow(x, y), StrictMath.pow(x, y));
            same("IEEEremainder", x, Math.IEEEremainder(x, y), StrictMath.IEEEremainder(x, y));
        }
        System.out.println(xs.length + " arguments, 23 functions: " + differences + " differences");
        double negativeNaN = Double.longBitsToDouble(0xfff8000000000123L);
        System.out.println("sqrt(-1) " + raw(Math.sqrt(-1)) + ", sqrt(-NaN) " + raw(Math.sqrt(negativeNaN))
                + ", sqrt(-MIN_VALUE) " + raw(StrictMath.sqrt(-Double.MIN_VALUE)) + ", sqrt(-0.0) " + raw(Math.sqrt(-0.0)));
        double payload = Double.longBitsToDouble(0x7ff8000000000042L);
        System.out.println("NaN % 3 " + raw(payload % 3.0) + ", " + raw(negativeNaN % 3.0));
    }
}
