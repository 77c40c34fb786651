/*
 * Immutable decimal numbers: an unscaled BigInteger and a 32-bit scale, value = intVal * 10^-scale.
 * Exact operations keep every digit; with a MathContext the exact result is rounded to its
 * precision, and a result that is exact within that precision takes the scale closest to the
 * operation's preferred scale. A scale that leaves the int range throws "Overflow" (a huge
 * value) or "Underflow" (a tiny one); a zero result saturates its scale instead.
 * The serialized form is the two fields intVal and scale.
 */
package java.math;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.StreamCorruptedException;

public class BigDecimal extends Number implements Comparable<BigDecimal> {
    private static final long serialVersionUID = 6108874887143696463L;

    public static final int ROUND_UP = 0;
    public static final int ROUND_DOWN = 1;
    public static final int ROUND_CEILING = 2;
    public static final int ROUND_FLOOR = 3;
    public static final int ROUND_HALF_UP = 4;
    public static final int ROUND_HALF_DOWN = 5;
    public static final int ROUND_HALF_EVEN = 6;
    public static final int ROUND_UNNECESSARY = 7;

    private static final BigInteger FIVE = BigInteger.valueOf(5);
    private static final BigInteger[] TEN_POWERS = new BigInteger[40]; // 10^0 .. 10^39
    private static final long[] LONG_TEN_POWERS = new long[19];        // 10^0 .. 10^18

    static {
        long p = 1;
        for (int i = 0; i < LONG_TEN_POWERS.length; i++) {
            LONG_TEN_POWERS[i] = p;
            p *= 10;
        }
        BigInteger b = BigInteger.ONE;
        for (int i = 0; i < TEN_POWERS.length; i++) {
            TEN_POWERS[i] = b;
            b = b.multiply(BigInteger.TEN);
        }
    }

    public static final BigDecimal ZERO = new BigDecimal(BigInteger.ZERO, 0);
    public static final BigDecimal ONE = new BigDecimal(BigInteger.ONE, 0);
    public static final BigDecimal TEN = new BigDecimal(BigInteger.TEN, 0);

    private BigInteger intVal;              // the unscaled value; never null
    private int scale;
    private transient int precision;        // digits of intVal; 0 until computed
    private transient String stringCache;   // toString, made on first use

    // ---------------------------------------------------------------- construction

    public BigDecimal(BigInteger val) {
        this(val, 0);
    }

    public BigDecimal(BigInteger unscaledVal, int scale) {
        if (unscaledVal == null) {
            throw new NullPointerException();
        }
        this.intVal = unscaledVal;
        this.scale = scale;
    }

    public BigDecimal(BigInteger unscaledVal, int scale, MathContext mc) {
        this(unscaledVal, scale);
        roundInPlace(mc);
    }

    public BigDecimal(BigInteger val, MathContext mc) {
        this(val, 0, mc);
    }

    public BigDecimal(int val) {
        this(BigInteger.valueOf(val), 0);
    }

    public BigDecimal(int val, MathContext mc) {
        this(BigInteger.valueOf(val), 0, mc);
    }

    public BigDecimal(long val) {
        this(BigInteger.valueOf(val), 0);
    }

    public BigDecimal(long val, MathContext mc) {
        this(BigInteger.valueOf(val), 0, mc);
    }

    /** The exact binary value of the double: as many digits as that takes. */
    public BigDecimal(double val) {
        if (Double.isNaN(val) || Double.isInfinite(val)) {
            throw new NumberFormatException("Infinite or NaN");
        }
        long bits = Double.doubleToLongBits(val);
        int exponent = (int) ((bits >> 52) & 0x7ff);
        long mantissa = bits & 0xfffffffffffffL;
        if (exponent == 0) {
            exponent = 1; // subnormal
        } else {
            mantissa |= 1L << 52;
        }
        exponent -= 1075; // value = mantissa * 2^exponent
        if (mantissa == 0) {
            intVal = BigInteger.ZERO;
            return;
        }
        while ((mantissa & 1) == 0 && exponent < 0) {
            mantissa >>= 1;
            exponent++;
        }
        BigInteger m = BigInteger.valueOf(bits < 0 ? -mantissa : mantissa);
        if (exponent >= 0) {
            intVal = m.shiftLeft(exponent);
        } else {
            // m / 2^k = m * 5^k / 10^k
            intVal = m.multiply(FIVE.pow(-exponent));
            scale = -exponent;
        }
    }

    public BigDecimal(double val, MathContext mc) {
        this(val);
        roundInPlace(mc);
    }

    public BigDecimal(String val) {
        this(val.toCharArray(), 0, val.length());
    }

    public BigDecimal(String val, MathContext mc) {
        this(val.toCharArray(), 0, val.length(), mc);
    }

    public BigDecimal(char[] in) {
        this(in, 0, in.length);
    }

    public BigDecimal(char[] in, MathContext mc) {
        this(in, 0, in.length, mc);
    }

    public BigDecimal(char[] in, int offset, int len, MathContext mc) {
        this(in, offset, len);
        roundInPlace(mc);
    }

    /** An optional sign, digits with at most one decimal point, an optional exponent "e" or "E", signed. */
    public BigDecimal(char[] in, int offset, int len) {
        if (offset < 0 || len < 0 || offset > in.length - len) {
            throw new NumberFormatException("Bad offset or len arguments for char[] input.");
        }
        if (len == 0) {
            throw new NumberFormatException();
        }
        int end = offset + len;
        int i = offset;
        boolean negative = false;
        if (in[i] == '-' || in[i] == '+') {
            negative = in[i] == '-';
            i++;
        }
        char[] digits = new char[end - i];
        int count = 0;
        int fraction = -1; // digits after the point; -1 while no point was seen
        long exponent = 0;
        for (; i < end; i++) {
            char c = in[i];
            if (c == '.') {
                if (fraction >= 0) {
                    throw new NumberFormatException("Character array contains more than one decimal point.");
                }
                fraction = 0;
            } else if (c == 'e' || c == 'E') {
                exponent = parseExponent(in, i + 1, end);
                break;
            } else {
                int d = Character.digit(c, 10);
                if (d < 0) {
                    throw new NumberFormatException("Character " + c
                            + " is neither a decimal digit number, decimal point, nor \"e\" notation exponential mark.");
                }
                digits[count++] = (char) ('0' + d);
                if (fraction >= 0) {
                    fraction++;
                }
            }
        }
        if (count == 0) {
            throw new NumberFormatException("No digits found.");
        }
        long s = (fraction < 0 ? 0 : fraction) - exponent;
        if (s != (int) s) {
            throw new NumberFormatException("Scale out of range.");
        }
        BigInteger v;
        if (count <= 18) {
            long value = 0;
            for (int k = 0; k < count; k++) {
                value = value * 10 + (digits[k] - '0');
            }
            v = BigInteger.valueOf(negative ? -value : value);
        } else {
            v = new BigInteger(new String(digits, 0, count));
            if (negative) {
                v = v.negate();
            }
        }
        intVal = v;
        scale = (int) s;
    }

    private static long parseExponent(char[] in, int i, int end) {
        if (i >= end) {
            throw new NumberFormatException();
        }
        boolean negative = false;
        if (in[i] == '-' || in[i] == '+') {
            negative = in[i] == '-';
            i++;
            if (i >= end) {
                throw new NumberFormatException();
            }
        }
        long value = 0;
        for (; i < end; i++) {
            int d = Character.digit(in[i], 10);
            if (d < 0) {
                throw new NumberFormatException("Not a digit.");
            }
            value = value * 10 + d;
            if (value > Integer.MAX_VALUE + 1L) {
                throw new NumberFormatException("Exponent overflow.");
            }
        }
        if (!negative && value > Integer.MAX_VALUE) {
            throw new NumberFormatException("Exponent overflow.");
        }
        return negative ? -value : value;
    }

    private BigDecimal(BigInteger intVal, int scale, int precision) {
        this.intVal = intVal;
        this.scale = scale;
        this.precision = precision;
    }

    /** Used by constructors that take a MathContext. */
    private void roundInPlace(MathContext mc) {
        BigDecimal r = roundTo(this, mc);
        intVal = r.intVal;
        scale = r.scale;
        precision = r.precision;
    }

    public static BigDecimal valueOf(long unscaledVal, int scale) {
        return new BigDecimal(BigInteger.valueOf(unscaledVal), scale);
    }

    public static BigDecimal valueOf(long val) {
        if (val >= 0 && val <= 10) {
            return val == 0 ? ZERO : val == 1 ? ONE : val == 10 ? TEN : new BigDecimal(BigInteger.valueOf(val), 0);
        }
        return new BigDecimal(BigInteger.valueOf(val), 0);
    }

    /** The double's canonical text (Double.toString), not its exact binary value. */
    public static BigDecimal valueOf(double val) {
        return new BigDecimal(Double.toString(val));
    }

    // ---------------------------------------------------------------- digits, powers and scales

    static BigInteger tenPow(long n) {
        if (n < TEN_POWERS.length) {
            return TEN_POWERS[(int) n];
        }
        if (n > Integer.MAX_VALUE) {
            throw new ArithmeticException("Overflow");
        }
        return BigInteger.TEN.pow((int) n);
    }

    private static BigInteger timesTenPow(BigInteger v, long n) {
        if (n == 0 || v.signum() == 0) {
            return v;
        }
        return v.multiply(tenPow(n));
    }

    /** Decimal digits of |v|; 1 for zero. */
    static int digitCount(BigInteger v) {
        int bits = v.abs().bitLength();
        if (bits < 63) {
            long x = Math.abs(v.longValue());
            int n = 1;
            while (n < LONG_TEN_POWERS.length && x >= LONG_TEN_POWERS[n]) {
                n++;
            }
            return n;
        }
        // 2^(bits-1) <= |v| < 2^bits: the count is close to bits * log10(2)
        int n = (int) ((bits - 1) * 0.30102999566398120) + 1;
        BigInteger a = v.abs();
        while (a.compareTo(tenPow(n)) >= 0) {
            n++;
        }
        while (n > 1 && a.compareTo(tenPow(n - 1)) < 0) {
            n--;
        }
        return n;
    }

    /** Trailing decimal zeros of v; none for zero. */
    private static int trailingZeros(BigInteger v) {
        int count = 0;
        while (v.signum() != 0 && !v.testBit(0)) {
            BigInteger[] qr = v.divideAndRemainder(BigInteger.TEN);
            if (qr[1].signum() != 0) {
                break;
            }
            v = qr[0];
            count++;
        }
        return count;
    }

    /** The scale as an int; out of range throws, except for a zero value, whose scale saturates. */
    private static int checkScale(long s, BigInteger value) {
        if (s != (int) s) {
            if (value.signum() == 0) {
                return s > 0 ? Integer.MAX_VALUE : Integer.MIN_VALUE;
            }
            throw new ArithmeticException(s > 0 ? "Underflow" : "Overflow");
        }
        return (int) s;
    }

    private static BigDecimal zeroWithScale(long s) {
        return new BigDecimal(BigInteger.ZERO, checkScale(s, BigInteger.ZERO), 1);
    }

    /** The exponent of the most significant digit. */
    private long adjusted() {
        return (long) precision() - 1 - scale;
    }

    // ---------------------------------------------------------------- rounding

    /** Whether a quotient q with a non-zero remainder r of d (magnitudes) and the given sign rounds away from zero. */
    private static boolean roundsAway(RoundingMode mode, int sign, BigInteger q, BigInteger r, BigInteger d) {
        switch (mode) {
        case UP:
            return true;
        case DOWN:
            return false;
        case CEILING:
            return sign > 0;
        case FLOOR:
            return sign < 0;
        case UNNECESSARY:
            throw new ArithmeticException("Rounding necessary");
        default:
            int half = r.shiftLeft(1).compareTo(d);
            if (half != 0) {
                return half > 0;
            }
            return mode == RoundingMode.HALF_UP || (mode == RoundingMode.HALF_EVEN && q.testBit(0));
        }
    }

    /** n / d rounded by the mode (signed operands, d non-zero). */
    private static BigInteger divideRound(BigInteger n, BigInteger d, RoundingMode mode) {
        BigInteger[] qr = n.divideAndRemainder(d);
        if (qr[1].signum() == 0) {
            return qr[0];
        }
        int sign = n.signum() * d.signum();
        BigInteger q = qr[0].abs();
        if (roundsAway(mode, sign, q, qr[1].abs(), d.abs())) {
            q = q.add(BigInteger.ONE);
        }
        return sign < 0 ? q.negate() : q;
    }

    /** x rounded to the context's precision (all of it for precision 0). */
    private static BigDecimal roundTo(BigDecimal x, MathContext mc) {
        int p = mc.precision;
        if (p == 0) {
            return x;
        }
        int digits = x.precision();
        if (digits <= p) {
            return x;
        }
        int drop = digits - p;
        BigInteger v = divideRound(x.intVal, tenPow(drop), mc.roundingMode);
        long s = (long) x.scale - drop;
        if (digitCount(v) > p) {
            v = v.divide(BigInteger.TEN); // a carry made 10^p: exact
            s--;
        }
        return new BigDecimal(v, checkScale(s, v), p);
    }

    private static RoundingMode legacyMode(int roundingMode) {
        if (roundingMode < ROUND_UP || roundingMode > ROUND_UNNECESSARY) {
            throw new IllegalArgumentException("Invalid rounding mode");
        }
        return RoundingMode.valueOf(roundingMode);
    }

    public BigDecimal round(MathContext mc) {
        return roundTo(this, mc);
    }

    public BigDecimal setScale(int newScale, RoundingMode roundingMode) {
        if (roundingMode == null) {
            throw new NullPointerException();
        }
        if (newScale == scale) {
            return this;
        }
        if (intVal.signum() == 0) {
            return new BigDecimal(BigInteger.ZERO, newScale, 1);
        }
        if (newScale > scale) {
            return new BigDecimal(timesTenPow(intVal, (long) newScale - scale), newScale);
        }
        long drop = (long) scale - newScale;
        if (drop > precision() + 1) {
            // every digit goes: the quotient is 0 with a remainder below half a unit
            BigInteger q = BigInteger.ZERO;
            if (roundsAway(roundingMode, intVal.signum(), q, BigInteger.ONE, BigInteger.TEN)) {
                q = BigInteger.valueOf(intVal.signum());
            }
            return new BigDecimal(q, newScale);
        }
        return new BigDecimal(divideRound(intVal, tenPow(drop), roundingMode), newScale);
    }

    public BigDecimal setScale(int newScale, int roundingMode) {
        return setScale(newScale, legacyMode(roundingMode));
    }

    public BigDecimal setScale(int newScale) {
        return setScale(newScale, RoundingMode.UNNECESSARY);
    }

    // ---------------------------------------------------------------- arithmetic

    public BigDecimal add(BigDecimal augend) {
        if (scale == augend.scale) {
            return new BigDecimal(intVal.add(augend.intVal), scale);
        }
        if (scale > augend.scale) {
            return new BigDecimal(intVal.add(timesTenPow(augend.intVal, (long) scale - augend.scale)), scale);
        }
        return new BigDecimal(timesTenPow(intVal, (long) augend.scale - scale).add(augend.intVal), augend.scale);
    }

    public BigDecimal add(BigDecimal augend, MathContext mc) {
        if (mc.precision == 0) {
            return add(augend);
        }
        BigDecimal a = this;
        BigDecimal b = augend;
        if (a.intVal.signum() != 0 && b.intVal.signum() != 0) {
            // An addend wholly below the digits rounding looks at acts only through its sign:
            // replace it by one unit there, so that aligning never makes huge numbers.
            if (a.adjusted() < b.adjusted()) {
                BigDecimal t = a;
                a = b;
                b = t;
            }
            long limit = Math.min(-(long) a.scale, a.adjusted() - mc.precision) - 2;
            if (b.adjusted() < limit && limit >= -Integer.MAX_VALUE) {
                b = new BigDecimal(BigInteger.valueOf(b.intVal.signum()), (int) -limit, 1);
            }
        }
        return roundTo(a.add(b), mc);
    }

    public BigDecimal subtract(BigDecimal subtrahend) {
        return add(subtrahend.negate());
    }

    public BigDecimal subtract(BigDecimal subtrahend, MathContext mc) {
        return add(subtrahend.negate(), mc);
    }

    public BigDecimal multiply(BigDecimal multiplicand) {
        BigInteger product = intVal.multiply(multiplicand.intVal);
        return new BigDecimal(product, checkScale((long) scale + multiplicand.scale, product));
    }

    public BigDecimal multiply(BigDecimal multiplicand, MathContext mc) {
        return roundTo(multiply(multiplicand), mc);
    }

    private void checkDivisor(BigDecimal divisor) {
        if (divisor.intVal.signum() == 0) {
            throw new ArithmeticException(intVal.signum() == 0 ? "Division undefined" : "Division by zero");
        }
    }

    /** The quotient with the given scale, rounded by the mode. */
    public BigDecimal divide(BigDecimal divisor, int scale, RoundingMode roundingMode) {
        if (roundingMode == null) {
            throw new NullPointerException();
        }
        if (divisor.intVal.signum() == 0) {
            throw new ArithmeticException("/ by zero");  // as the integer division says it
        }
        if (intVal.signum() == 0) {
            return new BigDecimal(BigInteger.ZERO, scale, 1);
        }
        // this / divisor = (n / d) * 10^(divisor.scale - this.scale)
        long shift = (long) scale - this.scale + divisor.scale;
        BigInteger n = intVal;
        BigInteger d = divisor.intVal;
        long magnitude = adjusted() - divisor.adjusted(); // the quotient is below 10^(magnitude + 1)
        if (magnitude + 2 < -(long) scale) {
            // the whole quotient lies below the last digit kept
            BigInteger q = BigInteger.ZERO;
            int sign = intVal.signum() * divisor.intVal.signum();
            if (roundsAway(roundingMode, sign, q, BigInteger.ONE, BigInteger.TEN)) {
                q = BigInteger.valueOf(sign);
            }
            return new BigDecimal(q, scale);
        }
        if (shift >= 0) {
            n = timesTenPow(n, shift);
        } else {
            d = timesTenPow(d, -shift);
        }
        return new BigDecimal(divideRound(n, d, roundingMode), scale);
    }

    public BigDecimal divide(BigDecimal divisor, int scale, int roundingMode) {
        return divide(divisor, scale, legacyMode(roundingMode));
    }

    public BigDecimal divide(BigDecimal divisor, RoundingMode roundingMode) {
        return divide(divisor, scale, roundingMode);
    }

    public BigDecimal divide(BigDecimal divisor, int roundingMode) {
        return divide(divisor, scale, legacyMode(roundingMode));
    }

    /**
     * The exact quotient with the scale closest to this.scale() - divisor.scale(); a quotient
     * without a terminating decimal expansion throws.
     */
    public BigDecimal divide(BigDecimal divisor) {
        checkDivisor(divisor);
        long preferred = (long) scale - divisor.scale;
        if (intVal.signum() == 0) {
            return zeroWithScale(preferred);
        }
        // In lowest terms the quotient terminates exactly when the divisor is 2^i * 5^j; then
        // a / (2^i 5^j) = a * 2^(m-i) * 5^(m-j) / 10^m with m = max(i, j).
        BigInteger a = intVal.abs();
        BigInteger b = divisor.intVal.abs();
        BigInteger g = a.gcd(b);
        if (!g.equals(BigInteger.ONE)) {
            a = a.divide(g);
            b = b.divide(g);
        }
        int twos = b.getLowestSetBit();
        b = b.shiftRight(twos);
        int fives = 0;
        while (!b.equals(BigInteger.ONE)) {
            BigInteger[] qr = b.divideAndRemainder(FIVE);
            if (qr[1].signum() != 0) {
                throw new ArithmeticException("Non-terminating decimal expansion; no exact representable decimal result.");
            }
            b = qr[0];
            fives++;
        }
        int m = Math.max(twos, fives);
        BigInteger q = a.shiftLeft(m - twos);
        if (m > fives) {
            q = q.multiply(FIVE.pow(m - fives));
        }
        if (intVal.signum() * divisor.intVal.signum() < 0) {
            q = q.negate();
        }
        return new BigDecimal(q, checkScale(preferred + m, q));
    }

    /**
     * The quotient rounded to the context's precision; an exact quotient that fits takes the
     * scale closest to this.scale() - divisor.scale().
     */
    public BigDecimal divide(BigDecimal divisor, MathContext mc) {
        int p = mc.precision;
        if (p == 0) {
            return divide(divisor);
        }
        checkDivisor(divisor);
        long preferred = (long) scale - divisor.scale;
        if (intVal.signum() == 0) {
            return zeroWithScale(preferred);
        }
        BigInteger a = intVal.abs();
        BigInteger b = divisor.intVal.abs();
        int da = precision();
        int db = divisor.precision();
        // (a / 10^da) / (b / 10^db) lies in (0.1, 10); choose k so that a * 10^k / b has p digits
        long k = (long) p - da + db;
        if (compareMantissas(a, da, b, db) >= 0) {
            k--;
        }
        BigInteger n = a;
        BigInteger d = b;
        if (k >= 0) {
            n = timesTenPow(a, k);
        } else {
            d = timesTenPow(b, -k);
        }
        BigInteger[] qr = n.divideAndRemainder(d);
        BigInteger q = qr[0];
        int sign = intVal.signum() * divisor.intVal.signum();
        long s = preferred + k;
        if (qr[1].signum() == 0) {
            // exact: give back trailing zeros down to the preferred scale
            while (s > preferred) {
                BigInteger[] t = q.divideAndRemainder(BigInteger.TEN);
                if (t[1].signum() != 0) {
                    break;
                }
                q = t[0];
                s--;
            }
        } else {
            if (roundsAway(mc.roundingMode, sign, q, qr[1], d)) {
                q = q.add(BigInteger.ONE);
                if (digitCount(q) > p) {
                    q = q.divide(BigInteger.TEN);
                    s--;
                }
            }
        }
        if (sign < 0) {
            q = q.negate();
        }
        return new BigDecimal(q, checkScale(s, q));
    }

    /** Compares a / 10^da with b / 10^db. */
    private static int compareMantissas(BigInteger a, int da, BigInteger b, int db) {
        if (da > db) {
            return a.compareTo(timesTenPow(b, da - db));
        }
        return timesTenPow(a, db - da).compareTo(b);
    }

    /** The integer part of this / divisor as (unscaled, scale) with scale <= 0, or null when it is 0. */
    private BigDecimal integerQuotient(BigDecimal divisor) {
        if (intVal.signum() == 0 || adjusted() < divisor.adjusted()) {
            return null; // |this| < |divisor|
        }
        // this / divisor = (n / d) * 10^(divisor.scale - this.scale)
        long shift = (long) divisor.scale - scale;
        BigInteger n = intVal;
        BigInteger d = divisor.intVal;
        if (shift >= 0) {
            n = timesTenPow(n, shift);
        } else {
            d = timesTenPow(d, -shift);
        }
        BigInteger q = n.divide(d);
        return q.signum() == 0 ? null : new BigDecimal(q, 0);
    }

    /** The integer value i (scale <= 0) with the scale closest to preferred within [low, high]. */
    private static BigDecimal integerWithScale(BigDecimal i, long preferred, long low, long high) {
        long s = Math.max(low, Math.min(high, preferred));
        BigInteger v = i.intVal;
        if (s >= i.scale) {
            v = timesTenPow(v, s - i.scale);
        } else {
            v = v.divide(tenPow((long) i.scale - s));
        }
        return new BigDecimal(v, checkScale(s, v));
    }

    /** The integer part of the quotient (rounded toward zero), with the scale closest to this.scale() - divisor.scale(). */
    public BigDecimal divideToIntegralValue(BigDecimal divisor) {
        checkDivisor(divisor);
        long preferred = (long) scale - divisor.scale;
        BigDecimal i = integerQuotient(divisor);
        if (i == null) {
            return zeroWithScale(preferred);
        }
        return integerWithScale(i, preferred, i.scale - (long) trailingZeros(i.intVal), Long.MAX_VALUE);
    }

    /**
     * As divideToIntegralValue(divisor), in at most the context's precision digits; an integer part
     * that needs more throws "Division impossible".
     */
    public BigDecimal divideToIntegralValue(BigDecimal divisor, MathContext mc) {
        int p = mc.precision;
        if (p == 0) {
            return divideToIntegralValue(divisor);
        }
        checkDivisor(divisor);
        long preferred = (long) scale - divisor.scale;
        if (intVal.signum() == 0) {
            return zeroWithScale(preferred);
        }
        BigDecimal i;
        if (adjusted() - divisor.adjusted() > p + 1) {
            // the integer part has more than p digits: it fits only as its first p digits
            // followed by zeros, which the truncated quotient shows
            i = divide(divisor, new MathContext(p, RoundingMode.DOWN));
            if (i.scale > 0 || subtract(i.multiply(divisor)).abs().compareTo(divisor.abs()) >= 0) {
                throw new ArithmeticException("Division impossible");
            }
        } else {
            i = integerQuotient(divisor);
            if (i == null) {
                return zeroWithScale(preferred);
            }
        }
        long low = i.scale - (long) trailingZeros(i.intVal);
        long high = (long) p - digitCount(i.intVal) + i.scale;
        if (low > high) {
            throw new ArithmeticException("Division impossible");
        }
        return integerWithScale(i, preferred, low, high);
    }

    public BigDecimal remainder(BigDecimal divisor) {
        return subtract(divideToIntegralValue(divisor).multiply(divisor));
    }

    public BigDecimal remainder(BigDecimal divisor, MathContext mc) {
        return subtract(divideToIntegralValue(divisor, mc).multiply(divisor));
    }

    public BigDecimal[] divideAndRemainder(BigDecimal divisor) {
        BigDecimal q = divideToIntegralValue(divisor);
        return new BigDecimal[] {q, subtract(q.multiply(divisor))};
    }

    public BigDecimal[] divideAndRemainder(BigDecimal divisor, MathContext mc) {
        BigDecimal q = divideToIntegralValue(divisor, mc);
        return new BigDecimal[] {q, subtract(q.multiply(divisor))};
    }

    /** this^n exactly, for n in 0 .. 999999999. */
    public BigDecimal pow(int n) {
        if (n < 0 || n > 999999999) {
            throw new ArithmeticException("Invalid operation");
        }
        BigInteger v = intVal.pow(n);
        return new BigDecimal(v, checkScale((long) scale * n, v));
    }

    /**
     * this^n by the X3.274 algorithm: binary powering into one accumulator at a working
     * precision of mc.precision + (digits of n) + 1, a negative n as the reciprocal at that
     * precision, and the result rounded to mc.
     */
    public BigDecimal pow(int n, MathContext mc) {
        if (mc.precision == 0) {
            return pow(n);
        }
        if (n < -999999999 || n > 999999999) {
            throw new ArithmeticException("Invalid operation");
        }
        if (n == 0) {
            return ONE;
        }
        int magnitude = Math.abs(n);
        int length = Integer.toString(magnitude).length();
        if (length > mc.precision) {
            throw new ArithmeticException("Invalid operation");
        }
        MathContext work = new MathContext(mc.precision + length + 1, mc.roundingMode);
        BigDecimal acc = ONE;
        boolean started = false;
        for (int bit = 30; bit >= 0; bit--) {
            if (started) {
                acc = acc.multiply(acc, work);
            }
            if (((magnitude >>> bit) & 1) != 0) {
                acc = acc.multiply(this, work);
                started = true;
            }
        }
        if (n < 0) {
            acc = ONE.divide(acc, work);
        }
        return roundTo(acc, mc);
    }

    public BigDecimal abs() {
        return intVal.signum() < 0 ? negate() : this;
    }

    public BigDecimal abs(MathContext mc) {
        return roundTo(abs(), mc);
    }

    public BigDecimal negate() {
        return new BigDecimal(intVal.negate(), scale, precision);
    }

    public BigDecimal negate(MathContext mc) {
        return roundTo(negate(), mc);
    }

    public BigDecimal plus() {
        return this;
    }

    public BigDecimal plus(MathContext mc) {
        return roundTo(this, mc);
    }

    public int signum() {
        return intVal.signum();
    }

    public int scale() {
        return scale;
    }

    /** Digits of the unscaled value; 1 for zero. */
    public int precision() {
        int p = precision;
        if (p == 0) {
            p = digitCount(intVal);
            precision = p;
        }
        return p;
    }

    public BigInteger unscaledValue() {
        return intVal;
    }

    /** One unit in the last place: 1 with this scale. */
    public BigDecimal ulp() {
        return new BigDecimal(BigInteger.ONE, scale, 1);
    }

    // ---------------------------------------------------------------- moving the point

    public BigDecimal movePointLeft(int n) {
        int s = checkScale((long) scale + n, intVal);
        BigDecimal r = new BigDecimal(intVal, s, precision);
        return s < 0 ? r.setScale(0) : r;
    }

    public BigDecimal movePointRight(int n) {
        int s = checkScale((long) scale - n, intVal);
        BigDecimal r = new BigDecimal(intVal, s, precision);
        return s < 0 ? r.setScale(0) : r;
    }

    public BigDecimal scaleByPowerOfTen(int n) {
        return new BigDecimal(intVal, checkScale((long) scale - n, intVal), precision);
    }

    /** The same value without trailing zeros in the unscaled value; zero is BigDecimal.ZERO. */
    public BigDecimal stripTrailingZeros() {
        if (intVal.signum() == 0) {
            return ZERO;
        }
        int zeros = trailingZeros(intVal);
        if (zeros == 0) {
            return this;
        }
        BigInteger v = intVal.divide(tenPow(zeros));
        return new BigDecimal(v, checkScale((long) scale - zeros, v));
    }

    // ---------------------------------------------------------------- comparing

    public int compareTo(BigDecimal val) {
        int sa = intVal.signum();
        int sb = val.intVal.signum();
        if (sa != sb) {
            return sa > sb ? 1 : -1;
        }
        if (sa == 0) {
            return 0;
        }
        if (scale == val.scale) {
            return intVal.compareTo(val.intVal);
        }
        long ea = adjusted();
        long eb = val.adjusted();
        if (ea != eb) {
            return ea > eb ? sa : -sa;
        }
        if (scale > val.scale) {
            return intVal.compareTo(timesTenPow(val.intVal, (long) scale - val.scale));
        }
        return timesTenPow(intVal, (long) val.scale - scale).compareTo(val.intVal);
    }

    /** Equal in value and scale: 2.0 and 2.00 are not equal. */
    public boolean equals(Object x) {
        if (!(x instanceof BigDecimal)) {
            return false;
        }
        BigDecimal other = (BigDecimal) x;
        return scale == other.scale && intVal.equals(other.intVal);
    }

    public int hashCode() {
        return 31 * intVal.hashCode() + scale;
    }

    public BigDecimal min(BigDecimal val) {
        return compareTo(val) <= 0 ? this : val;
    }

    public BigDecimal max(BigDecimal val) {
        return compareTo(val) >= 0 ? this : val;
    }

    // ---------------------------------------------------------------- conversions

    public BigInteger toBigInteger() {
        if (scale <= 0) {
            return timesTenPow(intVal, -(long) scale);
        }
        if (adjusted() < 0) {
            return BigInteger.ZERO;
        }
        return intVal.divide(tenPow(scale));
    }

    public BigInteger toBigIntegerExact() {
        if (scale <= 0) {
            return timesTenPow(intVal, -(long) scale);
        }
        return setScale(0, RoundingMode.UNNECESSARY).intVal;
    }

    /** The low 64 bits of the integer part. */
    public long longValue() {
        if (scale <= -64) {
            return 0; // a multiple of 10^64, and so of 2^64
        }
        return toBigInteger().longValue();
    }

    public int intValue() {
        return (int) longValue();
    }

    public long longValueExact() {
        if (intVal.signum() != 0 && adjusted() > 18) {
            throw new ArithmeticException("Overflow");
        }
        BigInteger i = toBigIntegerExact();
        if (i.bitLength() > 63) {
            throw new ArithmeticException("Overflow");
        }
        return i.longValue();
    }

    public int intValueExact() {
        long v = longValueExact();
        if (v != (int) v) {
            throw new ArithmeticException("Overflow");
        }
        return (int) v;
    }

    public short shortValueExact() {
        long v = longValueExact();
        if (v != (short) v) {
            throw new ArithmeticException("Overflow");
        }
        return (short) v;
    }

    public byte byteValueExact() {
        long v = longValueExact();
        if (v != (byte) v) {
            throw new ArithmeticException("Overflow");
        }
        return (byte) v;
    }

    /** Correctly rounded, through the decimal text. */
    public float floatValue() {
        return Float.parseFloat(toString());
    }

    public double doubleValue() {
        return Double.parseDouble(toString());
    }

    // ---------------------------------------------------------------- text

    /**
     * Scientific notation: the digits with the point placed by the scale while the scale is not
     * negative and the exponent of the first digit is at least -6, else one digit before the
     * point and "E" with a signed exponent.
     */
    public String toString() {
        String s = stringCache;
        if (s == null) {
            s = layout(false);
            stringCache = s;
        }
        return s;
    }

    /** As toString, but an exponent is a multiple of three (one to three digits before the point). */
    public String toEngineeringString() {
        return layout(true);
    }

    /** Without an exponent. */
    public String toPlainString() {
        String digits = intVal.abs().toString();
        int n = digits.length();
        // the exact length first, so that a text too long for the heap fails its allocation
        // instead of after appending zeros
        long length = (intVal.signum() < 0 ? 1 : 0)
                + (scale <= 0 ? n + (intVal.signum() != 0 ? -(long) scale : 0) : n > scale ? n + 1 : 2L + scale);
        if (length > Integer.MAX_VALUE) {
            throw new OutOfMemoryError("Plain string of " + length + " characters");
        }
        StringBuilder b = new StringBuilder((int) length);
        if (intVal.signum() < 0) {
            b.append('-');
        }
        if (scale <= 0) {
            b.append(digits);
            if (intVal.signum() != 0) {
                for (int i = scale; i < 0; i++) {
                    b.append('0');
                }
            }
        } else {
            appendPoint(b, digits, scale);
        }
        return b.toString();
    }

    /** digits * 10^-scale for a positive scale. */
    private static void appendPoint(StringBuilder b, String digits, int scale) {
        int before = digits.length() - scale;
        if (before > 0) {
            b.append(digits, 0, before).append('.').append(digits, before, digits.length());
        } else {
            b.append("0.");
            for (int i = before; i < 0; i++) {
                b.append('0');
            }
            b.append(digits);
        }
    }

    private String layout(boolean engineering) {
        String digits = intVal.abs().toString();
        long exponent = (long) digits.length() - 1 - scale;
        StringBuilder b = new StringBuilder(digits.length() + 8);
        if (intVal.signum() < 0) {
            b.append('-');
        }
        if (scale >= 0 && exponent >= -6) {
            if (scale == 0) {
                b.append(digits);
            } else {
                appendPoint(b, digits, scale);
            }
            return b.toString();
        }
        if (!engineering) {
            b.append(digits.charAt(0));
            if (digits.length() > 1) {
                b.append('.').append(digits, 1, digits.length());
            }
        } else if (intVal.signum() == 0) {
            // keep the scale: the exponent rises to a multiple of three, zeros fill the point
            int rest = (int) (((exponent % 3) + 3) % 3);
            b.append('0');
            if (rest == 1) {
                b.append(".00");
                exponent += 2;
            } else if (rest == 2) {
                b.append(".0");
                exponent += 1;
            }
        } else {
            int rest = (int) (((exponent % 3) + 3) % 3);
            int before = rest + 1;
            exponent -= rest;
            if (digits.length() <= before) {
                b.append(digits);
                for (int i = digits.length(); i < before; i++) {
                    b.append('0');
                }
            } else {
                b.append(digits, 0, before).append('.').append(digits, before, digits.length());
            }
        }
        if (exponent != 0) {
            b.append('E');
            if (exponent > 0) {
                b.append('+');
            }
            b.append(exponent);
        }
        return b.toString();
    }

    // ---------------------------------------------------------------- serialization

    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (intVal == null) {
            throw new StreamCorruptedException("BigDecimal: null intVal");
        }
        precision = 0;
        stringCache = null;
    }
}
