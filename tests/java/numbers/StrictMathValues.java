// StrictMath over fixed arguments: specials, subnormals, the edges of the argument reductions,
// huge trigonometric arguments and seeded values over every exponent. Each line is the
// function, the argument bits and the result bits, so that results compare to the bit (a NaN
// as the canonical NaN: its raw bits are not the same on every VM).
public class StrictMathValues {
    static final String[] UNARY = {"sin", "cos", "tan", "asin", "acos", "atan", "exp", "expm1", "log", "log10",
            "log1p", "sinh", "cosh", "tanh", "cbrt", "sqrt", "ceil", "floor", "rint"};
    static final String[] BINARY = {"atan2", "hypot", "pow", "IEEEremainder"};

    static long seed = 0x2545F4914F6CDD1DL;

    // xorshift64*: the same sequence on every VM.
    static long next() {
        seed ^= seed >>> 12;
        seed ^= seed << 25;
        seed ^= seed >>> 27;
        return seed * 0x2545F4914F6CDD1DL;
    }

    static double unary(int f, double x) {
        switch (f) {
            case 0: return StrictMath.sin(x);
            case 1: return StrictMath.cos(x);
            case 2: return StrictMath.tan(x);
            case 3: return StrictMath.asin(x);
            case 4: return StrictMath.acos(x);
            case 5: return StrictMath.atan(x);
            case 6: return StrictMath.exp(x);
            case 7: return StrictMath.expm1(x);
            case 8: return StrictMath.log(x);
            case 9: return StrictMath.log10(x);
            case 10: return StrictMath.log1p(x);
            case 11: return StrictMath.sinh(x);
            case 12: return StrictMath.cosh(x);
            case 13: return StrictMath.tanh(x);
            case 14: return StrictMath.cbrt(x);
            case 15: return StrictMath.sqrt(x);
            case 16: return StrictMath.ceil(x);
            case 17: return StrictMath.floor(x);
            default: return StrictMath.rint(x);
        }
    }

    static double binary(int f, double x, double y) {
        switch (f) {
            case 0: return StrictMath.atan2(x, y);
            case 1: return StrictMath.hypot(x, y);
            case 2: return StrictMath.pow(x, y);
            default: return StrictMath.IEEEremainder(x, y);
        }
    }

    static String bits(double d) {
        return Long.toHexString(Double.doubleToLongBits(d));
    }

    static double[] arguments() {
        double pi = 3.141592653589793;
        double[] fixed = {
            0.0, -0.0, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY,
            Double.MIN_VALUE, -Double.MIN_VALUE, Double.MIN_NORMAL, Double.longBitsToDouble(0x000fffffffffffffL),
            Double.MAX_VALUE, -Double.MAX_VALUE, 1.0, -1.0, 0.5, -0.5, 2.0, 10.0, 0.1, 1e-300, 1e-8, 3.7e-9,
            // trigonometric reduction edges: pi/4, 3pi/4, 5pi/4, pi/2 and multiples, 2^19 pi/2 and beyond
            pi / 4, Double.longBitsToDouble(0x3fe921fb54442d19L), 3 * pi / 4, 5 * pi / 4, pi / 2, pi, 2 * pi,
            1.5707963267948966e0 * 524288, 1.5707963267948966e0 * 524289, 1e9, 1e22, 1e300, Double.longBitsToDouble(0x7fe0000000000000L), 3.0, 6.0,
            // exponential and logarithm edges
            709.782712893384, 709.7827128933841, 710.0, -745.1332191019411, -745.1332191019412, -746.0,
            0.34657359027997264, 1.0397207708399179, 22.0, 22.000000000000004, 0.6931471805599453,
            1.0000000000000002, 0.9999999999999999, -0.9999999999999999, 1e-20, -1e-20, 0.999, 1e16,
            // inverse trigonometric edges
            0.5000000000000001, 0.975, 1.1102230246251565e-16, -0.7, 2.4375, 0.4375, 1.1875, 19.0 / 16,
        };
        double[] all = new double[fixed.length + 48];
        System.arraycopy(fixed, 0, all, 0, fixed.length);
        for (int i = fixed.length; i < all.length; i++) {
            long r = next();
            // every exponent band: the exponent from the index, the mantissa and sign random
            long exponent = ((i - fixed.length) * 43L) % 2047;
            all[i] = Double.longBitsToDouble((r & 0x800fffffffffffffL) | (exponent << 52));
        }
        return all;
    }

    public static void main(String[] args) {
        double[] xs = arguments();
        for (int f = 0; f < UNARY.length; f++) {
            for (int i = 0; i < xs.length; i++) {
                System.out.println(UNARY[f] + " " + bits(xs[i]) + " " + bits(unary(f, xs[i])));
            }
        }
        // pairs: every fixed argument against a few partners, then random pairs
        double[] ys = {0.0, -0.0, 1.0, -1.0, 2.0, 0.5, -3.0, Double.NaN, Double.POSITIVE_INFINITY,
            Double.NEGATIVE_INFINITY, 1e-310, 1024.5, Double.MAX_VALUE};
        for (int f = 0; f < BINARY.length; f++) {
            for (int i = 0; i < 60; i += 3) {
                for (int j = 0; j < ys.length; j++) {
                    System.out.println(BINARY[f] + " " + bits(xs[i]) + " " + bits(ys[j]) + " "
                            + bits(binary(f, xs[i], ys[j])));
                }
            }
            for (int k = 0; k < 30; k++) {
                double x = xs[(int) ((next() >>> 1) % xs.length)];
                double y = Double.longBitsToDouble((next() & 0x800fffffffffffffL) | ((long) (1013 + k) << 52));
                System.out.println(BINARY[f] + " " + bits(x) + " " + bits(y) + " " + bits(binary(f, x, y)));
            }
        }
        // pow's special rows: integral and non-integral exponents of negative bases, 1 and -1
        double[] bases = {-2.0, -0.5, -1.0, 1.0, -0.0, 0.0, Double.NEGATIVE_INFINITY};
        double[] powers = {3.0, 2.0, 0.5, -3.0, -2.0, Double.POSITIVE_INFINITY, Double.NaN, 1e300, 9007199254740993.0};
        for (int i = 0; i < bases.length; i++) {
            for (int j = 0; j < powers.length; j++) {
                System.out.println("pow " + bits(bases[i]) + " " + bits(powers[j]) + " "
                        + bits(StrictMath.pow(bases[i], powers[j])));
            }
        }
    }
}
