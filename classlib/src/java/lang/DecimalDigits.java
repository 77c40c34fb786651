/*
 * Decimal text of floating-point values and exact comparison of decimal text with a double.
 * toString gives the fewest digits that single the value out among its neighbours of its own
 * type (and, among those, the digits closest to it). Normal values take a fixed-point path
 * (fast): the value and its rounding interval scaled by a power of ten from DecimalPowers, read
 * to 64 fraction bits, which decides unless a bound or the value lies within the scaling's
 * error of a decision point. Those values and the subnormal ones take Burger and Dybvig's
 * free-format algorithm ("Printing Floating-Point Numbers Quickly and Accurately", 1996): exact
 * integer arithmetic on r / s (the value), m+ and m- (half the gaps to the neighbours), scaled
 * by an estimated power of ten. Gaps are inclusive when the significand is even, because a
 * reader rounding half to even gives the value back for the boundary itself.
 */
package java.lang;

final class DecimalDigits {
    private DecimalDigits() {
    }

    static String toString(double value) {
        long bits = Double.doubleToRawLongBits(value);
        boolean negative = bits < 0;
        int field = (int) ((bits >>> 52) & 0x7ff);
        long fraction = bits & 0x000fffffffffffffL;
        if (field == 0x7ff) {
            return fraction != 0 ? "NaN" : (negative ? "-Infinity" : "Infinity");
        }
        if (field == 0 && fraction == 0) {
            return negative ? "-0.0" : "0.0";
        }
        double magnitude = negative ? -value : value;
        if (magnitude < 1e7 && magnitude == (long) magnitude) {
            return wholeNumber(negative, (int) magnitude);  // whole numbers below 10^7 print exactly
        }
        long f = field == 0 ? fraction : fraction | 0x0010000000000000L;
        int e = field == 0 ? -1074 : field - 1075;
        boolean unequalGaps = field > 1 && fraction == 0;
        if (field != 0) {
            String text = fast(negative, f, e, unequalGaps);
            if (text != null) {
                return text;
            }
        }
        Digits digits = shortest(f, e, unequalGaps);
        return format(negative, digits.digits, 0, digits.count, digits.k, new char[32]);
    }

    static String toString(float value) {
        int bits = Float.floatToRawIntBits(value);
        boolean negative = bits < 0;
        int field = (bits >>> 23) & 0xff;
        int fraction = bits & 0x007fffff;
        if (field == 0xff) {
            return fraction != 0 ? "NaN" : (negative ? "-Infinity" : "Infinity");
        }
        if (field == 0 && fraction == 0) {
            return negative ? "-0.0" : "0.0";
        }
        long f = field == 0 ? fraction : fraction | 0x00800000;
        int e = field == 0 ? -149 : field - 150;
        boolean unequalGaps = field > 1 && fraction == 0;
        if (field != 0) {
            String text = fast(negative, f, e, unequalGaps);
            if (text != null) {
                return text;
            }
        }
        Digits digits = shortest(f, e, unequalGaps);
        return format(negative, digits.digits, 0, digits.count, digits.k, new char[32]);
    }

    private static String wholeNumber(boolean negative, int value) {
        char[] text = new char[10];
        int position = 10;
        text[--position] = '0';
        text[--position] = '.';
        do {
            text[--position] = (char) ('0' + value % 10);
            value /= 10;
        } while (value != 0);
        if (negative) {
            text[--position] = '-';
        }
        return new String(text, position, 10 - position, true);
    }

    /** The digits and the decimal exponent k of a shortest form 0.d1d2... * 10^k. */
    private static final class Digits {
        final char[] digits = new char[20];
        int count;
        int k;
    }

    private static final long WORD = 0xffffffffL;
    private static final long EPSILON = 1L << 32;  // in 2^-64 units: far above the scaling's error

    /**
     * The shortest digits of the normal value c * 2^q (c at least 2^52 for a double, 2^23 for a
     * float), or null when the fixed-point reading cannot decide. Let g be the gap between the
     * value's neighbours (2^q, or 3/4 of it when the gap below is half the gap above) and h =
     * floor(log10(g)). Scaled by 10^-h, the value is X and its rounding interval (from L to U)
     * holds at least one and fewer than ten integers, so at most one multiple of ten: when there
     * is one it is the shortest (its zeros dropped); otherwise the integer in the interval
     * nearest X. For h from -27 to 0 the power and the scaled values are exact to the last bit
     * kept, and the rules for the bounds (inclusive for an even c) and for a tie between two
     * integers (the even one) apply. Elsewhere the scaling is short of exact by less than 2^-38:
     * for h from 1 to 13 the exact values are multiples of 5^-h, so a bound that close to an
     * integer is that integer and X is never that close to a half; for the other h a bound or X
     * that close to an integer or a half goes to the exact algorithm.
     */
    private static String fast(boolean negative, long c, int q, boolean unequalGaps) {
        int h = unequalGaps ? (q * 1262611 - 524031) >> 22 : (q * 1262611) >> 22;
        int k = ((-h * 1741647) >> 19) - 95;
        int t = q - 2 + k + 97;  // 0..3: X = ((4c << t) * M) >> 97 for 10^-h = M * 2^k
        int at = 3 * (h - DecimalPowers.H_MIN);
        long m2 = DecimalPowers.WORDS[at] & WORD;
        long m1 = DecimalPowers.WORDS[at + 1] & WORD;
        long m0 = DecimalPowers.WORDS[at + 2] & WORD;
        long cb = (c << 2) << t;  // below 2^58
        long c1 = cb >>> 32;
        long c0 = cb & WORD;
        // cb * M in 32-bit columns; the lowest column only carries
        long p = c0 * m0;
        long column = p >>> 32;
        p = c0 * m1;
        column += p & WORD;
        long carry = p >>> 32;
        p = c1 * m0;
        column += p & WORD;
        carry += p >>> 32;
        long w1 = column & WORD;
        column = (column >>> 32) + carry;
        p = c0 * m2;
        column += p & WORD;
        carry = p >>> 32;
        p = c1 * m1;
        column += p & WORD;
        carry += p >>> 32;
        long w2 = column & WORD;
        column = (column >>> 32) + carry + c1 * m2;
        long w3 = column & WORD;
        long w4 = column >>> 32;
        // X = bits 97 and up; its fraction the 64 bits below
        long xInt = (w4 << 31) | (w3 >>> 1);
        long xFraction = (w3 << 63) | (w2 << 31) | (w1 >>> 1);
        // half the gap above, M * 2^(t - 96), and below (half that again for unequal gaps)
        long gInt = m2 >>> (32 - t);
        long gFraction = (((m2 << 32) | m1) << t) | (m0 >>> (32 - t));
        long uFraction = xFraction + gFraction;
        long uInt = xInt + gInt + (uFraction + Long.MIN_VALUE < xFraction + Long.MIN_VALUE ? 1 : 0);
        if (unequalGaps) {
            gFraction = (gFraction >>> 1) | (gInt << 63);
            gInt >>>= 1;
        }
        long lFraction = xFraction - gFraction;
        long lInt = xInt - gInt - (xFraction + Long.MIN_VALUE < gFraction + Long.MIN_VALUE ? 1 : 0);
        // the integers in the interval: low..high
        long low = lInt + 1;
        long high = uInt;
        boolean exact = h >= -27 && h <= 0;
        if (h > 0 && h <= 13) {
            // The scaled values are multiples of 5^-h: a bound this close to an integer is one.
            if (((uFraction + EPSILON) >>> 33) == 0) {
                high = uFraction < 0 ? uInt + 1 : uInt;
                uFraction = 0;
            }
            if (((lFraction + EPSILON) >>> 33) == 0) {
                lInt = lFraction < 0 ? lInt + 1 : lInt;
                low = lInt + 1;
                lFraction = 0;
            }
        } else if (!exact && (((uFraction + EPSILON) >>> 33) == 0 || ((lFraction + EPSILON) >>> 33) == 0)) {
            return null;  // a bound within reach of an integer
        }
        // A bound on an integer: inside for an even c
        if ((c & 1) == 0) {
            if (lFraction == 0) {
                low = lInt;
            }
        } else if (uFraction == 0) {
            high--;
        }
        long m;
        int exponent = h;
        long ten = high - high % 10;
        if (ten >= low) {
            m = ten / 10;
            exponent++;
        } else if (xInt < low) {
            m = xInt + 1;
        } else if (xInt + 1 > high) {
            m = xInt;
        } else if (xFraction != Long.MIN_VALUE) {
            if (!exact && ((xFraction - Long.MIN_VALUE + EPSILON) >>> 33) == 0) {
                return null;  // X within reach of a half
            }
            m = xFraction >= 0 ? xInt : xInt + 1;
        } else {
            m = exact ? (xInt + 1) & ~1L : 0;  // a tie: the even one
            if (m == 0) {
                return null;
            }
        }
        // The digits go to the tail of the text's own array, and the text is laid out before them.
        char[] text = new char[DIGITS_AT + 18];
        int n = putDigits(text, DIGITS_AT, m);
        int point = exponent + n;  // the value is 0.d1d2...dn * 10^point
        while (text[DIGITS_AT + n - 1] == '0') {
            n--;
        }
        return format(negative, text, DIGITS_AT, n, point, text);
    }

    private static final int DIGITS_AT = 26;  // beyond the longest text, "-d.ddddddddddddddddE-ddd"

    /** The decimal digits of m (0 < m < 10^18) at text[at..]; their count. */
    private static int putDigits(char[] text, int at, long m) {
        if (m < 100000000) {
            return putDigits(text, at, (int) m, 0);
        }
        int upper = (int) (m / 100000000);
        int n = putDigits(text, at, upper, 0);
        return putDigits(text, at + n, (int) (m - upper * 100000000L), 8) + n;
    }

    /** The decimal digits of value at text[at..], at least width of them (leading zeros); their count. */
    private static int putDigits(char[] text, int at, int value, int width) {
        int n = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : value < 10000 ? 4 : value < 100000 ? 5
                : value < 1000000 ? 6 : value < 10000000 ? 7 : value < 100000000 ? 8 : value < 1000000000 ? 9 : 10;
        if (n < width) {
            n = width;
        }
        for (int i = at + n - 1; i >= at; i--) {
            text[i] = (char) ('0' + value % 10);
            value /= 10;
        }
        return n;
    }

    /** Shortest digits of f * 2^e (f > 0); unequalGaps when the gap below is half the gap above. */
    private static Digits shortest(long f, int e, boolean unequalGaps) {
        boolean even = (f & 1) == 0;
        Big r;
        Big s;
        Big mPlus;
        Big mMinus;
        if (e >= 0) {
            if (!unequalGaps) {
                r = Big.of(f).shiftLeft(e + 1);
                s = Big.of(2);
                mPlus = Big.of(1).shiftLeft(e);
                mMinus = mPlus;  // equal gaps: one number serves both
            } else {
                r = Big.of(f).shiftLeft(e + 2);
                s = Big.of(4);
                mPlus = Big.of(1).shiftLeft(e + 1);
                mMinus = Big.of(1).shiftLeft(e);
            }
        } else {
            if (!unequalGaps) {
                r = Big.of(f).shiftLeft(1);
                s = Big.of(1).shiftLeft(1 - e);
                mPlus = Big.of(1);
                mMinus = mPlus;
            } else {
                r = Big.of(f).shiftLeft(2);
                s = Big.of(1).shiftLeft(2 - e);
                mPlus = Big.of(2);
                mMinus = Big.of(1);
            }
        }
        // k = ceil(log10(value)), estimated from the bit length; at most one too small
        int bitLength = 64 - Long.numberOfLeadingZeros(f);
        double estimate = (e + bitLength - 1) * 0.30102999566398114 - 1e-10;
        int k = (int) estimate;
        if (estimate > k) {
            k++;
        }
        if (k >= 0) {
            s.multiplyPow10(k);
        } else {
            r.multiplyPow10(-k);
            mPlus.multiplyPow10(-k);
            if (mMinus != mPlus) {
                mMinus.multiplyPow10(-k);
            }
        }
        int high = Big.sumCompare(r, mPlus, s);
        if (even ? high >= 0 : high > 0) {
            s.multiplySmall(10);
            k++;
        }
        Digits out = new Digits();
        out.k = k;
        // Scientific notation shows at least two digits: there a first digit that would end
        // the digits goes on to the second one, which then ends them.
        boolean twoDigits = k < -2 || k > 7;
        for (;;) {
            r.multiplySmall(10);
            mPlus.multiplySmall(10);
            if (mMinus != mPlus) {
                mMinus.multiplySmall(10);
            }
            int d = r.divideDigit(s);
            int d0 = d;
            int low = r.compareTo(mMinus);
            boolean tc1 = even ? low <= 0 : low < 0;
            high = Big.sumCompare(r, mPlus, s);
            boolean tc2 = even ? high >= 0 : high > 0;
            if (tc1 && tc2) {
                // both ends are in reach: the nearer one (the even digit on a tie)
                int half = Big.sumCompare(r, r, s);
                if (half > 0 || (half == 0 && (d & 1) == 1)) {
                    d++;
                }
            } else if (tc2) {
                d++;
            }
            if ((tc1 || tc2) && twoDigits && out.count == 0) {
                out.digits[out.count++] = (char) ('0' + d0);
                continue;
            }
            out.digits[out.count++] = (char) ('0' + d);
            if (tc1 || tc2) {
                if (d == 10) {
                    carry(out);
                }
                return out;
            }
        }
    }

    /** A last digit of 10 (a second digit rounded up): carried into the digits before it. */
    private static void carry(Digits out) {
        int i = out.count - 1;
        out.digits[i] = '0';
        while (--i >= 0) {
            if (out.digits[i] != '9') {
                out.digits[i]++;
                return;
            }
            out.digits[i] = '0';
        }
        // all nines: 1 followed by the zeros, one decimal place up
        out.digits[0] = '1';
        out.k++;
    }

    /**
     * The text of the digits digits[from..from + n) with the decimal exponent k (the value is
     * 0.d1d2...dn * 10^k), laid out in text from its start: plain notation from 10^-3 to below
     * 10^7, else d.dddE±n; at least one fraction digit. The digits may lie in text itself, beyond
     * where the layout reaches.
     */
    private static String format(boolean negative, char[] digits, int from, int n, int k, char[] text) {
        int length = 0;
        if (negative) {
            text[length++] = '-';
        }
        if (k >= -2 && k <= 7) {
            if (k <= 0) {
                text[length++] = '0';
                text[length++] = '.';
                for (int i = k; i < 0; i++) {
                    text[length++] = '0';
                }
                length = put(text, length, digits, from, n);
            } else if (k >= n) {
                length = put(text, length, digits, from, n);
                for (int i = n; i < k; i++) {
                    text[length++] = '0';
                }
                text[length++] = '.';
                text[length++] = '0';
            } else {
                length = put(text, length, digits, from, k);
                text[length++] = '.';
                length = put(text, length, digits, from + k, n - k);
            }
        } else {
            text[length++] = digits[from];
            text[length++] = '.';
            if (n > 1) {
                length = put(text, length, digits, from + 1, n - 1);
            } else {
                text[length++] = '0';
            }
            text[length++] = 'E';
            int exponent = k - 1;
            if (exponent < 0) {
                text[length++] = '-';
                exponent = -exponent;
            }
            if (exponent >= 100) {
                text[length++] = (char) ('0' + exponent / 100);
            }
            if (exponent >= 10) {
                text[length++] = (char) ('0' + exponent / 10 % 10);
            }
            text[length++] = (char) ('0' + exponent % 10);
        }
        return new String(text, 0, length, true);
    }

    private static int put(char[] text, int length, char[] digits, int from, int count) {
        for (int i = 0; i < count; i++) {
            text[length++] = digits[from + i];
        }
        return length;
    }

    /**
     * The sign of |decimal value of text| - |value| for a text that Double.valueOf0 accepted
     * (blanks, a sign, digits with an optional point and exponent); 0 for texts without digits
     * (Infinity, NaN).
     */
    static int compareDecimal(String text, double value) {
        int length = text.length();
        int i = 0;
        while (i < length && (text.charAt(i) <= ' ')) {
            i++;
        }
        if (i < length && (text.charAt(i) == '-' || text.charAt(i) == '+')) {
            i++;
        }
        Big decimal = Big.of(0);
        int exponent = 0;
        boolean any = false;
        boolean point = false;
        for (; i < length; i++) {
            char c = text.charAt(i);
            if (c >= '0' && c <= '9') {
                decimal.multiplySmall(10);
                decimal.addSmall(c - '0');
                any = true;
                if (point) {
                    exponent--;
                }
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (!any) {
            return 0;
        }
        if (i < length && (text.charAt(i) == 'e' || text.charAt(i) == 'E')) {
            int j = i + 1;
            boolean negativeExponent = false;
            if (j < length && (text.charAt(j) == '-' || text.charAt(j) == '+')) {
                negativeExponent = text.charAt(j) == '-';
                j++;
            }
            int value10 = 0;
            for (; j < length && text.charAt(j) >= '0' && text.charAt(j) <= '9'; j++) {
                if (value10 < 100000) {
                    value10 = value10 * 10 + (text.charAt(j) - '0');
                }
            }
            exponent += negativeExponent ? -value10 : value10;
        }
        long bits = Double.doubleToRawLongBits(value) & 0x7fffffffffffffffL;
        int field = (int) (bits >>> 52);
        long m = field == 0 ? bits : (bits & 0x000fffffffffffffL) | 0x0010000000000000L;
        int q = field == 0 ? -1074 : field - 1075;
        Big binary = Big.of(m);
        if (exponent >= 0) {
            decimal.multiplyPow10(exponent);
        } else {
            binary.multiplyPow10(-exponent);
        }
        if (q >= 0) {
            binary.shiftLeft(q);
        } else {
            decimal.shiftLeft(-q);
        }
        return decimal.compareTo(binary);
    }

    /** A non-negative integer in 32-bit words, least significant first; grows as needed. */
    private static final class Big {
        int[] words;
        int length;  // words in use; 0 for zero

        private Big(int capacity) {
            words = new int[capacity];
        }

        static Big of(long value) {
            Big b = new Big(40);
            b.words[0] = (int) value;
            b.words[1] = (int) (value >>> 32);
            b.length = b.words[1] != 0 ? 2 : (b.words[0] != 0 ? 1 : 0);
            return b;
        }

        private void room(int needed) {
            if (needed > words.length) {
                int[] larger = new int[needed + needed / 2];
                for (int i = 0; i < length; i++) {
                    larger[i] = words[i];
                }
                words = larger;
            }
        }

        void multiplySmall(int factor) {
            long carry = 0;
            for (int i = 0; i < length; i++) {
                long product = (words[i] & 0xffffffffL) * factor + carry;
                words[i] = (int) product;
                carry = product >>> 32;
            }
            if (carry != 0) {
                room(length + 1);
                words[length++] = (int) carry;
            }
        }

        void addSmall(int addend) {
            long carry = addend;
            for (int i = 0; i < length && carry != 0; i++) {
                long sum = (words[i] & 0xffffffffL) + carry;
                words[i] = (int) sum;
                carry = sum >>> 32;
            }
            if (carry != 0) {
                room(length + 1);
                words[length++] = (int) carry;
            }
        }

        void multiplyPow10(int k) {
            while (k >= 9) {
                multiplySmall(1000000000);
                k -= 9;
            }
            int factor = 1;
            while (k-- > 0) {
                factor *= 10;
            }
            if (factor != 1) {
                multiplySmall(factor);
            }
        }

        Big shiftLeft(int bits) {
            if (length == 0 || bits == 0) {
                return this;
            }
            int wordShift = bits >>> 5;
            int bitShift = bits & 31;
            room(length + wordShift + 1);
            if (bitShift == 0) {
                for (int i = length - 1; i >= 0; i--) {
                    words[i + wordShift] = words[i];
                }
            } else {
                words[length + wordShift] = words[length - 1] >>> (32 - bitShift);
                for (int i = length - 1; i > 0; i--) {
                    words[i + wordShift] = (words[i] << bitShift) | (words[i - 1] >>> (32 - bitShift));
                }
                words[wordShift] = words[0] << bitShift;
            }
            for (int i = 0; i < wordShift; i++) {
                words[i] = 0;
            }
            length += wordShift + 1;
            trim();
            return this;
        }

        private void trim() {
            while (length > 0 && words[length - 1] == 0) {
                length--;
            }
        }

        int compareTo(Big other) {
            if (length != other.length) {
                return length > other.length ? 1 : -1;
            }
            for (int i = length - 1; i >= 0; i--) {
                int a = words[i] + 0x80000000;
                int b = other.words[i] + 0x80000000;
                if (a != b) {
                    return a > b ? 1 : -1;
                }
            }
            return 0;
        }

        /**
         * floor(this / divisor) for a quotient below 10, leaving the remainder here: estimated
         * from the leading words (at most one too large), taken one below, then corrected up.
         */
        int divideDigit(Big divisor) {
            int n = divisor.length;
            if (length < n) {
                return 0;
            }
            int estimate = (int) (leading(n) / divisor.leading(n)) - 1;
            if (estimate > 9) {
                estimate = 9;
            }
            int d = 0;
            if (estimate > 0) {
                subtractMultiple(divisor, estimate);
                d = estimate;
            }
            while (compareTo(divisor) >= 0) {
                subtract(divisor);
                d++;
            }
            return d;
        }

        /** The value divided by 2^(32 (n - 2)), from the words at n, n - 1 and n - 2. */
        private double leading(int n) {
            double value = 0;
            for (int i = n; i >= n - 2 && i >= 0; i--) {
                value = value * 4294967296.0 + (i < length ? words[i] & 0xffffffffL : 0);
            }
            return value;
        }

        /** this -= other * q, for other * q <= this and a small q. */
        private void subtractMultiple(Big other, int q) {
            long carry = 0;
            long borrow = 0;
            for (int i = 0; i < length; i++) {
                long product = (i < other.length ? (other.words[i] & 0xffffffffL) * q : 0) + carry;
                carry = product >>> 32;
                long difference = (words[i] & 0xffffffffL) - (product & 0xffffffffL) - borrow;
                words[i] = (int) difference;
                borrow = difference < 0 ? 1 : 0;
            }
            trim();
        }

        /** this -= other, for other <= this. */
        void subtract(Big other) {
            long borrow = 0;
            for (int i = 0; i < length; i++) {
                long difference = (words[i] & 0xffffffffL) - (i < other.length ? other.words[i] & 0xffffffffL : 0) - borrow;
                words[i] = (int) difference;
                borrow = difference < 0 ? 1 : 0;
            }
            trim();
        }

        /** The sign of (a + b) - c. */
        static int sumCompare(Big a, Big b, Big c) {
            int n = Math.max(Math.max(a.length, b.length), c.length) + 1;
            int sign = 0;
            long carry = 0;
            long borrow = 0;
            boolean nonZero = false;
            // the difference word by word, least significant first; its sign is the last borrow
            for (int i = 0; i < n; i++) {
                long sum = (i < a.length ? a.words[i] & 0xffffffffL : 0) + (i < b.length ? b.words[i] & 0xffffffffL : 0) + carry;
                carry = sum >>> 32;
                long difference = (sum & 0xffffffffL) - (i < c.length ? c.words[i] & 0xffffffffL : 0) - borrow;
                borrow = difference < 0 ? 1 : 0;
                if ((difference & 0xffffffffL) != 0) {
                    nonZero = true;
                }
            }
            if (borrow != 0) {
                sign = -1;
            } else {
                sign = nonZero ? 1 : 0;
            }
            return sign;
        }
    }
}
