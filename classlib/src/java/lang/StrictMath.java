/*
 * Reproducible mathematics: the 24 natives are the VM's strict-math functions (the same ones
 * java.lang.Math binds); everything else is exact Java on the IEEE bits.
 */
package java.lang;

public final class StrictMath {
    public static final double E = 2.7182818284590452354;
    public static final double PI = 3.14159265358979323846;

    private StrictMath() {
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
        return angdeg * 0.017453292519943295;
    }

    public static double toDegrees(double angrad) {
        return angrad * 57.29577951308232;
    }

    /** The nearest whole number, the even one on a tie; zeros, infinities and NaN unchanged. */
    public static double rint(double a) {
        double twoToThe52 = 4503599627370496.0;
        double sign = copySign(1.0, a);
        a = abs(a);
        if (a < twoToThe52) {
            a = (twoToThe52 + a) - twoToThe52;
        }
        return sign * a;
    }

    /** The closest long, ties toward positive infinity; NaN gives 0, the ends saturate. */
    /** floor(a + 0.5) as Java 6 defines it: the sum rounds first, so 0.49999999999999994 gives 1. */
    public static long round(double a) {
        return (long) floor(a + 0.5d);
    }

    /** floor(a + 0.5f) in float arithmetic, as Java 6 defines it. */
    public static int round(float a) {
        return (int) floor(a + 0.5f);
    }

    public static int abs(int a) {
        return a < 0 ? -a : a;
    }

    public static long abs(long a) {
        return a < 0 ? -a : a;
    }

    public static float abs(float a) {
        return Float.intBitsToFloat(Float.floatToRawIntBits(a) & 0x7fffffff);
    }

    public static double abs(double a) {
        return Double.longBitsToDouble(Double.doubleToRawLongBits(a) & 0x7fffffffffffffffL);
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

    /** NaN when either is NaN; 0.0 is above -0.0. */
    public static double max(double a, double b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0 && b == 0.0) {
            return Double.doubleToRawLongBits(a) < 0 ? b : a;
        }
        return a >= b ? a : b;
    }

    public static double min(double a, double b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0 && b == 0.0) {
            return Double.doubleToRawLongBits(b) < 0 ? b : a;
        }
        return a <= b ? a : b;
    }

    public static float max(float a, float b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0f && b == 0.0f) {
            return Float.floatToRawIntBits(a) < 0 ? b : a;
        }
        return a >= b ? a : b;
    }

    public static float min(float a, float b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0f && b == 0.0f) {
            return Float.floatToRawIntBits(b) < 0 ? b : a;
        }
        return a <= b ? a : b;
    }

    public static double signum(double d) {
        return (d == 0.0 || d != d) ? d : copySign(1.0, d);
    }

    public static float signum(float f) {
        return (f == 0.0f || f != f) ? f : copySign(1.0f, f);
    }

    /** The magnitude of magnitude with the sign of sign (a NaN sign counts as positive). */
    public static double copySign(double magnitude, double sign) {
        long signBit = sign != sign ? 0 : Double.doubleToRawLongBits(sign) & 0x8000000000000000L;
        return Double.longBitsToDouble((Double.doubleToRawLongBits(magnitude) & 0x7fffffffffffffffL) | signBit);
    }

    public static float copySign(float magnitude, float sign) {
        int signBit = sign != sign ? 0 : Float.floatToRawIntBits(sign) & 0x80000000;
        return Float.intBitsToFloat((Float.floatToRawIntBits(magnitude) & 0x7fffffff) | signBit);
    }

    /** The unbiased exponent: MIN_EXPONENT - 1 for zero and subnormals, MAX_EXPONENT + 1 for NaN and infinity. */
    public static int getExponent(double d) {
        return (int) ((Double.doubleToRawLongBits(d) >>> 52) & 0x7ff) - 1023;
    }

    public static int getExponent(float f) {
        return ((Float.floatToRawIntBits(f) >>> 23) & 0xff) - 127;
    }

    /** The distance to the next double of larger magnitude. */
    public static double ulp(double d) {
        int exponent = getExponent(d);
        if (exponent == 1024) {
            return abs(d);  // NaN or infinity
        }
        if (exponent == -1023) {
            return Double.MIN_VALUE;
        }
        exponent -= 52;
        if (exponent >= -1022) {
            return Double.longBitsToDouble((long) (exponent + 1023) << 52);
        }
        return Double.longBitsToDouble(1L << (exponent + 1074));
    }

    public static float ulp(float f) {
        int exponent = getExponent(f);
        if (exponent == 128) {
            return abs(f);
        }
        if (exponent == -127) {
            return Float.MIN_VALUE;
        }
        exponent -= 23;
        if (exponent >= -126) {
            return Float.intBitsToFloat((exponent + 127) << 23);
        }
        return Float.intBitsToFloat(1 << (exponent + 149));
    }

    /** The neighbour of start toward direction; equal arguments give direction. */
    public static double nextAfter(double start, double direction) {
        if (start != start || direction != direction) {
            return start + direction;
        }
        if (start == direction) {
            return direction;
        }
        return nextafter(start, direction);
    }

    public static float nextAfter(float start, double direction) {
        if (start != start || direction != direction) {
            return start + (float) direction;
        }
        if (start == direction) {
            return (float) direction;
        }
        return nextafterf(start, direction > start ? Float.POSITIVE_INFINITY : Float.NEGATIVE_INFINITY);
    }

    public static double nextUp(double d) {
        if (d != d || d == Double.POSITIVE_INFINITY) {
            return d;
        }
        return nextafter(d, Double.POSITIVE_INFINITY);
    }

    public static float nextUp(float f) {
        if (f != f || f == Float.POSITIVE_INFINITY) {
            return f;
        }
        return nextafterf(f, Float.POSITIVE_INFINITY);
    }

    /** d * 2^scaleFactor, rounded once. */
    public static double scalb(double d, int scaleFactor) {
        long bits = Double.doubleToRawLongBits(d);
        int field = (int) ((bits >>> 52) & 0x7ff);
        if (field == 0x7ff || d == 0.0) {
            return d;
        }
        if (scaleFactor > 2100) {
            scaleFactor = 2100;
        } else if (scaleFactor < -2100) {
            scaleFactor = -2100;
        }
        if (field == 0) {  // subnormal: normalise exactly first
            d *= 18014398509481984.0;  // 2^54
            bits = Double.doubleToRawLongBits(d);
            field = (int) ((bits >>> 52) & 0x7ff) - 54;
        }
        int target = field + scaleFactor;
        if (target >= 0x7ff) {
            return copySign(Double.POSITIVE_INFINITY, d);
        }
        if (target > 0) {
            return Double.longBitsToDouble((bits & 0x800fffffffffffffL) | ((long) target << 52));
        }
        if (target <= -54) {
            return copySign(0.0, d);
        }
        // a subnormal result: the one rounding happens in this multiplication
        double scaled = Double.longBitsToDouble((bits & 0x800fffffffffffffL) | ((long) (target + 54) << 52));
        return scaled * 5.551115123125783E-17;  // 2^-54
    }

    public static float scalb(float f, int scaleFactor) {
        if (scaleFactor > 300) {
            scaleFactor = 300;
        } else if (scaleFactor < -300) {
            scaleFactor = -300;
        }
        // exact in double, then rounded once to float
        return (float) scalb((double) f, scaleFactor);
    }

    /** A pseudo-random double in [0, 1) from a generator of its own. */
    public static double random() {
        java.util.Random generator = randomNumberGenerator;
        if (generator == null) {
            synchronized (StrictMath.class) {
                generator = randomNumberGenerator;
                if (generator == null) {
                    generator = new java.util.Random();
                    randomNumberGenerator = generator;
                }
            }
        }
        return generator.nextDouble();
    }

    private static java.util.Random randomNumberGenerator;
}
