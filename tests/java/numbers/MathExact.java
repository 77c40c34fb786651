// The exactly specified parts of Math and StrictMath: abs, max and min with NaN and -0.0,
// round, rint, floor, ceil, signum, ulp, copySign, getExponent, scalb, nextAfter and nextUp,
// sqrt and IEEEremainder, and Java's % on doubles and floats. Values print as bits and text.
public class MathExact {
    static String d(double x) {
        return Long.toHexString(Double.doubleToLongBits(x));
    }

    static String f(float x) {
        return Integer.toHexString(Float.floatToIntBits(x));
    }

    static final double[] VALUES = {0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5,
        -0.49999999999999994, 4503599627370495.5, 9007199254740993.0, 1e300, -1e300,
        Double.MIN_VALUE, -Double.MIN_VALUE, Double.MIN_NORMAL, Double.MAX_VALUE, Double.POSITIVE_INFINITY,
        Double.NEGATIVE_INFINITY, Double.NaN, 2147483647.5, -2147483648.5, 9.3e18, -9.3e18, 0.1, 7.0};

    static final float[] FLOATS = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 2.5f, -2.5f,
        Float.MIN_VALUE, Float.MAX_VALUE, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY, Float.NaN, 1e10f, -7.5f};

    public static void main(String[] args) {
        for (int i = 0; i < VALUES.length; i++) {
            double x = VALUES[i];
            System.out.println("x=" + d(x) + " abs " + d(Math.abs(x)) + " round " + Math.round(x) + " rint "
                    + d(Math.rint(x)) + " floor " + d(Math.floor(x)) + " ceil " + d(Math.ceil(x)) + " signum "
                    + d(Math.signum(x)) + " ulp " + d(Math.ulp(x)) + " exponent " + Math.getExponent(x) + " sqrt "
                    + d(Math.sqrt(x)) + " strict " + d(StrictMath.floor(x)) + " " + d(StrictMath.ceil(x)) + " "
                    + d(StrictMath.rint(x)) + " " + d(StrictMath.sqrt(x)));
            System.out.println("  up " + d(Math.nextUp(x)) + " after " + d(Math.nextAfter(x, 0.0)) + " "
                    + d(Math.nextAfter(x, Double.NEGATIVE_INFINITY)) + " scalb " + d(Math.scalb(x, 3)) + " "
                    + d(Math.scalb(x, -1075)) + " " + d(Math.scalb(x, 2000)) + " copySign "
                    + d(Math.copySign(2.0, x)) + " " + d(StrictMath.copySign(x, -1.0)));
            for (int j = 0; j < VALUES.length; j += 3) {
                double y = VALUES[j];
                System.out.println("  y=" + d(y) + " max " + d(Math.max(x, y)) + " min " + d(Math.min(x, y)) + " % "
                        + d(x % y) + " IEEEremainder " + d(Math.IEEEremainder(x, y)) + " "
                        + d(StrictMath.IEEEremainder(x, y)));
            }
        }
        for (int i = 0; i < FLOATS.length; i++) {
            float x = FLOATS[i];
            System.out.println("f=" + f(x) + " abs " + f(Math.abs(x)) + " round " + Math.round(x) + " signum "
                    + f(Math.signum(x)) + " ulp " + f(Math.ulp(x)) + " exponent " + Math.getExponent(x) + " up "
                    + f(Math.nextUp(x)) + " after " + f(Math.nextAfter(x, 2.0)) + " " + f(Math.nextAfter(x, -2.0))
                    + " scalb " + f(Math.scalb(x, 5)) + " " + f(Math.scalb(x, -160)) + " copySign "
                    + f(Math.copySign(3.0f, x)));
            for (int j = 0; j < FLOATS.length; j += 2) {
                float y = FLOATS[j];
                System.out.println("  g=" + f(y) + " max " + f(Math.max(x, y)) + " min " + f(Math.min(x, y)) + " % "
                        + f(x % y));
            }
        }
        // Remainders with their signs, and the ties of IEEEremainder.
        System.out.println(5.5 % 2 + " " + -5.5 % 2 + " " + 5.5 % -2 + " " + -0.0 % 3 + " " + 3 % Double.POSITIVE_INFINITY
                + " " + Double.POSITIVE_INFINITY % 3 + " " + 3 % 0.0 + " " + 3 % -0.0 + " " + 7.5f % 2f);
        System.out.println(Math.IEEEremainder(5, 2) + " " + Math.IEEEremainder(7, 2) + " " + Math.IEEEremainder(1, 0)
                + " " + Math.IEEEremainder(Double.POSITIVE_INFINITY, 2) + " " + Math.IEEEremainder(2, Double.NaN) + " "
                + Math.IEEEremainder(2, Double.POSITIVE_INFINITY) + " " + Math.sqrt(-0.0) + " "
                + Math.sqrt(Double.POSITIVE_INFINITY) + " " + Math.asin(1) + " " + Math.acos(1) + " " + Math.acos(-1));
        System.out.println(Integer.toHexString(Float.floatToIntBits(Math.nextAfter(1f, 2f))) + " "
                + Math.toDegrees(Math.PI) + " " + Math.toRadians(180) + " " + Math.abs(Integer.MIN_VALUE) + " "
                + Math.abs(Long.MIN_VALUE) + " " + Math.max(-0.0f, 0.0f) + " " + Math.min(-0.0f, 0.0f));
    }
}
