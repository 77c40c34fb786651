/*
 * Division of magnitudes (int[] digits, least significant first) by Knuth's algorithm D, and
 * modular exponentiation: Montgomery multiplication with a sliding window for odd moduli
 * (class Montgomery; the reduction step is a built-in native), and for even ones the odd part's
 * power joined by the Chinese remainder theorem with the power modulo the power of two.
 */
package java.math;

final class Division {
    private Division() {
    }

    /**
     * Montgomery reduction of res (2 * modulusLength + 1 digits) by the modulus with
     * k = -modulus[0]^-1 mod 2^32, before the final subtraction: res[0..modulusLength] then
     * holds res / 2^(32 modulusLength) modulo the modulus, below twice the modulus.
     */
    static native void nativeMonReduction(int[] res, int[] modulusDigits, int modulusLength, int k);

    static int compare(int[] a, int[] b) {
        if (a.length != b.length) {
            return a.length > b.length ? 1 : -1;
        }
        for (int i = a.length - 1; i >= 0; i--) {
            if (a[i] != b[i]) {
                return (a[i] + 0x80000000) > (b[i] + 0x80000000) ? 1 : -1;
            }
        }
        return 0;
    }

    static int[] add(int[] a, int[] b) {
        if (a.length < b.length) {
            int[] t = a;
            a = b;
            b = t;
        }
        int[] result = new int[a.length + 1];
        long carry = 0;
        for (int i = 0; i < a.length; i++) {
            long sum = (a[i] & 0xffffffffL) + (i < b.length ? b[i] & 0xffffffffL : 0) + carry;
            result[i] = (int) sum;
            carry = sum >>> 32;
        }
        result[a.length] = (int) carry;
        return BitLevel.trim(result);
    }

    /** a - b for a >= b, trimmed. */
    static int[] subtract(int[] a, int[] b) {
        int[] result = new int[a.length];
        long borrow = 0;
        for (int i = 0; i < a.length; i++) {
            long difference = (a[i] & 0xffffffffL) - (i < b.length ? b[i] & 0xffffffffL : 0) - borrow;
            result[i] = (int) difference;
            borrow = difference < 0 ? 1 : 0;
        }
        return BitLevel.trim(result);
    }

    /** Quotient of a by the unsigned digit d into quotient (a.length digits); returns the remainder. */
    static int divideByDigit(int[] quotient, int[] a, int d) {
        long divisor = d & 0xffffffffL;
        long remainder = 0;
        for (int i = a.length - 1; i >= 0; i--) {
            long current = (remainder << 32) | (a[i] & 0xffffffffL);
            long q;
            if (current >= 0) {
                q = current / divisor;
                remainder = current - q * divisor;
            } else {  // above 2^63: halve first
                q = ((current >>> 1) / divisor) << 1;
                remainder = current - q * divisor;
                while (remainder < 0 || remainder >= divisor) {  // unsigned compare: at most twice
                    q++;
                    remainder -= divisor;
                }
            }
            quotient[i] = (int) q;
        }
        return (int) remainder;
    }

    /** {quotient, remainder} of a by b (b not zero), both trimmed. */
    static int[][] divideAndRemainder(int[] a, int[] b) {
        if (compare(a, b) < 0) {
            return new int[][] {new int[0], a};
        }
        if (b.length == 1) {
            int[] quotient = new int[a.length];
            int remainder = divideByDigit(quotient, a, b[0]);
            return new int[][] {BitLevel.trim(quotient), remainder == 0 ? new int[0] : new int[] {remainder}};
        }
        // Normalise so that the divisor's top digit has its high bit set.
        int shift = Integer.numberOfLeadingZeros(b[b.length - 1]);
        int n = b.length;
        int m = a.length - n;
        int[] v = new int[n];
        int[] u = new int[a.length + 1];
        if (shift == 0) {
            BitLevel.copy(b, 0, v, 0, n);
            BitLevel.copy(a, 0, u, 0, a.length);
        } else {
            for (int i = n - 1; i > 0; i--) {
                v[i] = (b[i] << shift) | (b[i - 1] >>> (32 - shift));
            }
            v[0] = b[0] << shift;
            u[a.length] = a[a.length - 1] >>> (32 - shift);
            for (int i = a.length - 1; i > 0; i--) {
                u[i] = (a[i] << shift) | (a[i - 1] >>> (32 - shift));
            }
            u[0] = a[0] << shift;
        }
        int[] q = new int[m + 1];
        long vTop = v[n - 1] & 0xffffffffL;
        long vNext = v[n - 2] & 0xffffffffL;
        for (int j = m; j >= 0; j--) {
            // estimate the quotient digit from the top two digits of u and the top one of v
            long top = ((u[j + n] & 0xffffffffL) << 32) | (u[j + n - 1] & 0xffffffffL);
            long qHat;
            long rHat;
            if (top >= 0) {
                qHat = top / vTop;
                rHat = top - qHat * vTop;
            } else {
                qHat = ((top >>> 1) / vTop) << 1;
                rHat = top - qHat * vTop;
                while (rHat < 0 || rHat >= vTop) {
                    qHat++;
                    rHat -= vTop;
                }
            }
            while (qHat >= 0x100000000L
                    || (rHat < 0x100000000L && unsignedGreater(qHat * vNext, (rHat << 32) | (u[j + n - 2] & 0xffffffffL)))) {
                qHat--;
                rHat += vTop;
                if (rHat >= 0x100000000L) {
                    break;
                }
            }
            // u[j..j+n] -= qHat * v
            long borrow = 0;
            long carry = 0;
            for (int i = 0; i < n; i++) {
                long product = qHat * (v[i] & 0xffffffffL) + carry;
                carry = product >>> 32;
                long difference = (u[i + j] & 0xffffffffL) - (product & 0xffffffffL) - borrow;
                u[i + j] = (int) difference;
                borrow = difference < 0 ? 1 : 0;
            }
            long difference = (u[j + n] & 0xffffffffL) - carry - borrow;
            u[j + n] = (int) difference;
            if (difference < 0) {  // qHat was one too large: add v back
                qHat--;
                long sum = 0;
                for (int i = 0; i < n; i++) {
                    sum = (u[i + j] & 0xffffffffL) + (v[i] & 0xffffffffL) + (sum >>> 32);
                    u[i + j] = (int) sum;
                }
                u[j + n] += (int) (sum >>> 32);
            }
            q[j] = (int) qHat;
        }
        // the remainder is u[0..n-1] shifted back
        int[] r = new int[n];
        if (shift == 0) {
            BitLevel.copy(u, 0, r, 0, n);
        } else {
            for (int i = 0; i < n; i++) {
                r[i] = (u[i] >>> shift) | (u[i + 1] << (32 - shift));
            }
        }
        return new int[][] {BitLevel.trim(q), BitLevel.trim(r)};
    }

    private static boolean unsignedGreater(long a, long b) {
        return (a + 0x8000000000000000L) > (b + 0x8000000000000000L);
    }

    static int[] remainder(int[] a, int[] b) {
        return divideAndRemainder(a, b)[1];
    }

    /** base^exponent mod modulus for magnitudes; modulus > 1, base < modulus. */
    static int[] modPow(int[] base, int[] exponent, int[] modulus) {
        if ((modulus[0] & 1) != 0) {
            Montgomery mont = new Montgomery(modulus);
            return mont.fromMontgomery(mont.pow(mont.toMontgomery(base), exponent));
        }
        // modulus = q * 2^t with q odd: the power modulo each, joined by the Chinese remainder
        // theorem (x = a + q * ((b - a) * q^-1 mod 2^t))
        int t = BitLevel.lowestSetBit(modulus);
        int[] q = BitLevel.shiftRight(modulus, t);
        int[] b = powLowBits(base, exponent, t);
        if (q.length == 1 && q[0] == 1) {
            return b;
        }
        int[] a = modPow(remainder(base, q), exponent, q);
        int[] difference = subtractLowBits(b, a, t);
        int[] h = lowBits(Multiplication.multiply(difference, inverseLowBits(q, t)), t);
        return add(a, Multiplication.multiply(q, h));
    }

    /** The low t bits of digits, trimmed. */
    static int[] lowBits(int[] digits, int t) {
        int words = (t + 31) >>> 5;
        if (digits.length < words || (digits.length == words && (t & 31) == 0)) {
            return digits;
        }
        int[] result = new int[words];
        BitLevel.copy(digits, 0, result, 0, words);
        if ((t & 31) != 0) {
            result[words - 1] &= (1 << (t & 31)) - 1;
        }
        return BitLevel.trim(result);
    }

    /** (a - b) mod 2^t. */
    private static int[] subtractLowBits(int[] a, int[] b, int t) {
        int words = (t + 31) >>> 5;
        int[] result = new int[words];
        long borrow = 0;
        for (int i = 0; i < words; i++) {
            long difference = (i < a.length ? a[i] & 0xffffffffL : 0) - (i < b.length ? b[i] & 0xffffffffL : 0) - borrow;
            result[i] = (int) difference;
            borrow = difference < 0 ? 1 : 0;
        }
        return lowBits(BitLevel.trim(result), t);
    }

    /** q^-1 mod 2^t for odd q by Newton's iteration y = y (2 - q y), doubling the correct bits. */
    private static int[] inverseLowBits(int[] q, int t) {
        int q0 = q[0];
        int inverse = q0;
        for (int i = 0; i < 5; i++) {
            inverse *= 2 - q0 * inverse;
        }
        int[] y = lowBits(BitLevel.trim(new int[] {inverse}), t);
        for (int bits = 32; bits < t; bits *= 2) {
            int[] qy = lowBits(Multiplication.multiply(lowBits(q, t), y), t);
            int[] twoMinus = subtractLowBits(new int[] {2}, qy, t);
            y = lowBits(Multiplication.multiply(y, twoMinus), t);
        }
        return y;
    }

    /** base^exponent mod 2^t by square-and-multiply, keeping only the low bits. */
    private static int[] powLowBits(int[] base, int[] exponent, int t) {
        int[] result = lowBits(new int[] {1}, t);
        int[] b = lowBits(base, t);
        for (int i = BitLevel.bitLength(exponent) - 1; i >= 0; i--) {
            result = lowBits(Multiplication.multiply(result, result), t);
            if (BitLevel.testBit(exponent, i)) {
                result = lowBits(Multiplication.multiply(result, b), t);
            }
        }
        return result;
    }
}
