/*
 * Hexadecimal floating-point text ("0x1.8p1"): parsing, rounded once to nearest-even in the
 * target format, and the text of Double.toHexString and Float.toHexString. Doubles and
 * floats share one path through a precision (bits of significand) and an exponent range.
 */
package java.lang;

final class HexFloat {
    private HexFloat() {
    }

    /** True when the trimmed text starts, after an optional sign, with 0x or 0X. */
    static boolean isHex(String s) {
        int i = 0;
        int n = s.length();
        while (i < n && s.charAt(i) <= ' ') {
            i++;
        }
        if (i < n && (s.charAt(i) == '+' || s.charAt(i) == '-')) {
            i++;
        }
        return i + 1 < n && s.charAt(i) == '0' && (s.charAt(i + 1) == 'x' || s.charAt(i + 1) == 'X');
    }

    /**
     * The bits of the double (single false) or float (single true) nearest the text, which
     * isHex accepted. Text that breaks the form throws NumberFormatException.
     */
    static long parse(String text, boolean single) {
        String s = text.trim();
        int n = s.length();
        int i = 0;
        boolean negative = false;
        if (s.charAt(i) == '+' || s.charAt(i) == '-') {
            negative = s.charAt(i) == '-';
            i++;
        }
        i += 2;  // 0x
        long mantissa = 0;      // the first 15 significant digits
        boolean sticky = false; // a non-zero digit beyond them
        int scale = 0;          // binary exponent of mantissa's lowest bit
        int digits = 0;
        boolean point = false;
        boolean significant = false;
        for (; i < n; i++) {
            char c = s.charAt(i);
            if (c == '.') {
                if (point) {
                    throw invalid(text);
                }
                point = true;
                continue;
            }
            int d = Character.digit(c, 16);
            if (d < 0 || c > 'f') {
                break;
            }
            digits++;
            if (!significant && d == 0) {
                if (point) {
                    scale -= 4;
                }
                continue;
            }
            significant = true;
            if (mantissa < (1L << 56)) {
                mantissa = (mantissa << 4) | d;
                if (point) {
                    scale -= 4;
                }
            } else {
                sticky |= d != 0;
                if (!point) {
                    scale += 4;
                }
            }
        }
        if (digits == 0 || i >= n || (s.charAt(i) != 'p' && s.charAt(i) != 'P')) {
            throw invalid(text);
        }
        i++;
        boolean negativeExponent = false;
        if (i < n && (s.charAt(i) == '+' || s.charAt(i) == '-')) {
            negativeExponent = s.charAt(i) == '-';
            i++;
        }
        int exponentStart = i;
        long exponent = 0;
        for (; i < n && s.charAt(i) >= '0' && s.charAt(i) <= '9'; i++) {
            if (exponent < 100000000L) {
                exponent = exponent * 10 + (s.charAt(i) - '0');
            }
        }
        if (i == exponentStart) {
            throw invalid(text);
        }
        if (i < n) {
            char c = s.charAt(i);
            if (i + 1 != n || (c != 'f' && c != 'F' && c != 'd' && c != 'D')) {
                throw invalid(text);
            }
        }
        long sign = negative ? 1L << (single ? 31 : 63) : 0;
        if (mantissa == 0) {
            return sign;
        }
        long e2 = (negativeExponent ? -exponent : exponent) + scale;
        return sign | round(mantissa, sticky, e2, single ? 24 : 53, single ? -126 : -1022, single ? 127 : 1023);
    }

    /**
     * The magnitude bits of mantissa * 2^e2 (sticky: a little more) in a format of the given
     * precision and exponent range. The exponent field is added to the rounded significand,
     * so a carry out of it moves into the exponent and an overflow lands on infinity's bits.
     */
    private static long round(long mantissa, boolean sticky, long e2, int precision, int minExponent,
            int maxExponent) {
        int length = 64 - Long.numberOfLeadingZeros(mantissa);
        long top = e2 + length - 1;  // the exponent of the leading bit
        long infinity = (long) (2 * maxExponent + 1) << (precision - 1);
        if (top > maxExponent) {
            return infinity;
        }
        long keep = top >= minExponent ? precision : precision - (minExponent - top);
        if (keep < 0) {
            return 0;
        }
        long result;
        int shift = (int) (length - keep);
        if (shift <= 0) {
            result = mantissa << -shift;
        } else {
            long dropped = mantissa & ((1L << shift) - 1);
            long half = 1L << (shift - 1);
            result = mantissa >>> shift;
            if (dropped > half || (dropped == half && (sticky || (result & 1) != 0))) {
                result++;
            }
        }
        if (top < minExponent) {
            return result;  // subnormal; a carry to the least normal reads right as it is
        }
        return ((top + maxExponent - 1) << (precision - 1)) + result;
    }

    private static NumberFormatException invalid(String text) {
        return new NumberFormatException("For input string: \"" + text + "\"");
    }

    /** The text of Double.toHexString (single false) or Float.toHexString (single true). */
    static String toHexString(long bits, boolean single) {
        int precision = single ? 24 : 53;
        int exponentBits = single ? 8 : 11;
        boolean negative = bits >>> (precision + exponentBits - 1) != 0;
        long fraction = bits & ((1L << (precision - 1)) - 1);
        int field = (int) (bits >>> (precision - 1)) & ((1 << exponentBits) - 1);
        int bias = (1 << (exponentBits - 1)) - 1;
        if (field == (1 << exponentBits) - 1) {
            return fraction != 0 ? "NaN" : negative ? "-Infinity" : "Infinity";
        }
        StringBuilder text = new StringBuilder(24);
        if (negative) {
            text.append('-');
        }
        if (field == 0 && fraction == 0) {
            return text.append("0x0.0p0").toString();
        }
        text.append(field == 0 ? "0x0." : "0x1.");
        // the fraction left-aligned to whole hex digits: 52 bits are 13 digits, 23 bits 6
        int hexDigits = (precision - 1 + 3) / 4;
        long aligned = fraction << (hexDigits * 4 - (precision - 1));
        int last = hexDigits - 1;
        while (last > 0 && ((aligned >>> (4 * (hexDigits - 1 - last))) & 15) == 0) {
            last--;
        }
        for (int k = 0; k <= last; k++) {
            text.append(Character.forDigit((int) (aligned >>> (4 * (hexDigits - 1 - k))) & 15, 16));
        }
        text.append('p').append(field == 0 ? 1 - bias : field - bias);
        return text.toString();
    }
}
