/*
 * Division of magnitudes (int[] digits, least significant first) by Knuth's algorithm D, and
 * modular exponentiation: Montgomery multiplication for odd moduli, whose reduction step is a
 * built-in native, and plain square-and-multiply with remainders for even ones.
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
            return montgomeryPow(base, exponent, modulus);
        }
        int[] result = new int[] {1};
        for (int i = BitLevel.bitLength(exponent) - 1; i >= 0; i--) {
            result = remainder(Multiplication.multiply(result, result), modulus);
            if (BitLevel.testBit(exponent, i)) {
                result = remainder(Multiplication.multiply(result, base), modulus);
            }
        }
        return result;
    }

    /** Montgomery form throughout: x stands for x * R mod m with R = 2^(32 n). */
    private static int[] montgomeryPow(int[] base, int[] exponent, int[] modulus) {
        int n = modulus.length;
        // k = -m^-1 mod 2^32 by Newton's iteration (each step doubles the correct low bits)
        int m0 = modulus[0];
        int inverse = m0;
        for (int i = 0; i < 5; i++) {
            inverse *= 2 - m0 * inverse;
        }
        int k = -inverse;
        int[] x = padded(remainder(BitLevel.shiftLeft(base, 32 * n), modulus), n);
        int[] result = padded(remainder(BitLevel.shiftLeft(new int[] {1}, 32 * n), modulus), n);
        for (int i = BitLevel.bitLength(exponent) - 1; i >= 0; i--) {
            result = montgomeryProduct(result, result, modulus, k);
            if (BitLevel.testBit(exponent, i)) {
                result = montgomeryProduct(result, x, modulus, k);
            }
        }
        int[] one = new int[n];
        one[0] = 1;
        return BitLevel.trim(montgomeryProduct(result, one, modulus, k));
    }

    private static int[] padded(int[] digits, int n) {
        int[] result = new int[n];
        BitLevel.copy(digits, 0, result, 0, digits.length);
        return result;
    }

    /** a * b / R mod m for n-digit a, b below m; the result has n digits. */
    private static int[] montgomeryProduct(int[] a, int[] b, int[] modulus, int k) {
        int n = modulus.length;
        int[] res = new int[2 * n + 1];
        if (a == b) {
            Multiplication.square(a, n, res);
        } else {
            Multiplication.nativeMultPAP(a, b, res, n, n);
        }
        nativeMonReduction(res, modulus, n, k);
        // res[0..n] < 2m: subtract m once when needed
        boolean subtract = res[n] != 0;
        if (!subtract) {
            subtract = true;
            for (int i = n - 1; i >= 0; i--) {
                if (res[i] != modulus[i]) {
                    subtract = (res[i] + 0x80000000) > (modulus[i] + 0x80000000);
                    break;
                }
            }
        }
        int[] result = new int[n];
        if (subtract) {
            long borrow = 0;
            for (int i = 0; i < n; i++) {
                long difference = (res[i] & 0xffffffffL) - (modulus[i] & 0xffffffffL) - borrow;
                result[i] = (int) difference;
                borrow = difference < 0 ? 1 : 0;
            }
        } else {
            BitLevel.copy(res, 0, result, 0, n);
        }
        return result;
    }
}
