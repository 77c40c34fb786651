/*
 * The mathematics of the Java programs: the 24 natives are bound to the same functions as
 * StrictMath's (the reproducible results); the rest delegates to StrictMath.
 */
package java.lang;

public final class Math {
    public static final double E = 2.7182818284590452354;
    public static final double PI = 3.14159265358979323846;

    private static java.util.Random randomNumberGenerator;

    private Math() {
    }

    public static native double sin(double a);

    public static native double cos(double a);

    public static native double tan(double a);

    public static native double asin(double a);

    public static native double acos(double a);

    public static native double atan(double a);

    public static native double atan2(double y, double x);

    public static native double exp(double a);

    public static native double expm1(double x);

    public static native double log(double a);

    public static native double log10(double a);

    public static native double log1p(double x);

    public static native double sinh(double x);

    public static native double cosh(double x);

    public static native double tanh(double x);

    private static native double native_cbrt(double a);

    public static native double hypot(double x, double y);

    public static native double pow(double a, double b);

    public static native double ceil(double a);

    public static native double floor(double a);

    /** The neighbour of start toward direction; equal arguments give start. */
    static native double nextafter(double start, double direction);

    static native float nextafterf(float start, float direction);

    public static native double sqrt(double a);

    public static native double IEEEremainder(double f1, double f2);

    public static double cbrt(double a) {
        return native_cbrt(a);
    }

    public static double toRadians(double angdeg) {
        return StrictMath.toRadians(angdeg);
    }

    public static double toDegrees(double angrad) {
        return StrictMath.toDegrees(angrad);
    }

    public static double rint(double a) {
        return StrictMath.rint(a);
    }

    public static long round(double a) {
        return StrictMath.round(a);
    }

    public static int round(float a) {
        return StrictMath.round(a);
    }

    public static int abs(int a) {
        return a < 0 ? -a : a;
    }

    public static long abs(long a) {
        return a < 0 ? -a : a;
    }

    public static float abs(float a) {
        return StrictMath.abs(a);
    }

    public static double abs(double a) {
        return StrictMath.abs(a);
    }

    public static int max(int a, int b) {
        return a >= b ? a : b;
    }

    public static long max(long a, long b) {
        return a >= b ? a : b;
    }

    public static int min(int a, int b) {
        return a <= b ? a : b;
    }

    public static long min(long a, long b) {
        return a <= b ? a : b;
    }

    public static double max(double a, double b) {
        return StrictMath.max(a, b);
    }

    public static double min(double a, double b) {
        return StrictMath.min(a, b);
    }

    public static float max(float a, float b) {
        return StrictMath.max(a, b);
    }

    public static float min(float a, float b) {
        return StrictMath.min(a, b);
    }

    public static double signum(double d) {
        return StrictMath.signum(d);
    }

    public static float signum(float f) {
        return StrictMath.signum(f);
    }

    public static double copySign(double magnitude, double sign) {
        return StrictMath.copySign(magnitude, sign);
    }

    public static float copySign(float magnitude, float sign) {
        return StrictMath.copySign(magnitude, sign);
    }

    public static int getExponent(double d) {
        return StrictMath.getExponent(d);
    }

    public static int getExponent(float f) {
        return StrictMath.getExponent(f);
    }

    public static double ulp(double d) {
        return StrictMath.ulp(d);
    }

    public static float ulp(float f) {
        return StrictMath.ulp(f);
    }

    public static double nextAfter(double start, double direction) {
        return StrictMath.nextAfter(start, direction);
    }

    public static float nextAfter(float start, double direction) {
        return StrictMath.nextAfter(start, direction);
    }

    public static double nextUp(double d) {
        return StrictMath.nextUp(d);
    }

    public static float nextUp(float f) {
        return StrictMath.nextUp(f);
    }

    public static double scalb(double d, int scaleFactor) {
        return StrictMath.scalb(d, scaleFactor);
    }

    public static float scalb(float f, int scaleFactor) {
        return StrictMath.scalb(f, scaleFactor);
    }

    /** A pseudo-random double in [0, 1) from one shared generator. */
    public static double random() {
        java.util.Random generator = randomNumberGenerator;
        if (generator == null) {
            synchronized (Math.class) {
                generator = randomNumberGenerator;
                if (generator == null) {
                    generator = new java.util.Random();
                    randomNumberGenerator = generator;
                }
            }
        }
        return generator.nextDouble();
    }
}
