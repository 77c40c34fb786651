/*
 * Montgomery arithmetic modulo one odd modulus of n digits: x is held as x * R mod m with
 * R = 2^(32 n), always as n digits below m. Products reuse one scratch buffer, so an instance
 * belongs to one computation and one thread.
 */
package java.math;

final class Montgomery {
    final int[] modulus;
    final int n;
    private final int k;            // -modulus^-1 mod 2^32
    private final int[] scratch;    // 2n + 1 digits: the product before reduction

    Montgomery(int[] modulus) {
        this.modulus = modulus;
        this.n = modulus.length;
        // modulus^-1 mod 2^32 by Newton's iteration: each step doubles the correct low bits
        int m0 = modulus[0];
        int inverse = m0;
        for (int i = 0; i < 5; i++) {
            inverse *= 2 - m0 * inverse;
        }
        this.k = -inverse;
        this.scratch = new int[2 * n + 1];
    }

    /** x (any magnitude) in Montgomery form. */
    int[] toMontgomery(int[] x) {
        return padded(Division.remainder(BitLevel.shiftLeft(x, 32 * n), modulus));
    }

    /** R mod m: one in Montgomery form. */
    int[] one() {
        return padded(Division.remainder(BitLevel.shiftLeft(new int[] {1}, 32 * n), modulus));
    }

    /** The plain value of a Montgomery-form x, trimmed. */
    int[] fromMontgomery(int[] x) {
        int[] unit = new int[n];
        unit[0] = 1;
        int[] out = new int[n];
        multiply(x, unit, out);
        return BitLevel.trim(out);
    }

    private int[] padded(int[] digits) {
        int[] result = new int[n];
        BitLevel.copy(digits, 0, result, 0, digits.length);
        return result;
    }

    /** out = a * b / R mod m; out may be a or b. */
    void multiply(int[] a, int[] b, int[] out) {
        int[] res = scratch;
        for (int i = 0; i < res.length; i++) {
            res[i] = 0;
        }
        if (a == b) {
            Multiplication.square(a, n, res);
        } else {
            Multiplication.nativeMultPAP(a, b, res, n, n);
        }
        Division.nativeMonReduction(res, modulus, n, k);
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
        if (subtract) {
            long borrow = 0;
            for (int i = 0; i < n; i++) {
                long difference = (res[i] & 0xffffffffL) - (modulus[i] & 0xffffffffL) - borrow;
                out[i] = (int) difference;
                borrow = difference < 0 ? 1 : 0;
            }
        } else {
            BitLevel.copy(res, 0, out, 0, n);
        }
    }

    /**
     * x^exponent for a Montgomery-form x, in Montgomery form, by a sliding window over the
     * exponent's bits (odd powers x, x^3, .. x^(2^w - 1) precomputed).
     */
    int[] pow(int[] x, int[] exponent) {
        int bits = BitLevel.bitLength(exponent);
        int w = bits > 671 ? 6 : bits > 239 ? 5 : bits > 79 ? 4 : bits > 23 ? 3 : bits > 1 ? 2 : 1;
        int[][] odd = new int[1 << (w - 1)][];
        odd[0] = x;
        if (odd.length > 1) {
            int[] x2 = new int[n];
            multiply(x, x, x2);
            for (int i = 1; i < odd.length; i++) {
                odd[i] = new int[n];
                multiply(odd[i - 1], x2, odd[i]);
            }
        }
        int[] result = null;  // stands for one until the first window
        int i = bits - 1;
        while (i >= 0) {
            if (!BitLevel.testBit(exponent, i)) {
                if (result != null) {
                    multiply(result, result, result);
                }
                i--;
                continue;
            }
            // the longest window of at most w bits from bit i down that ends in a one bit
            int low = Math.max(i - w + 1, 0);
            while (!BitLevel.testBit(exponent, low)) {
                low++;
            }
            int value = 0;
            for (int j = i; j >= low; j--) {
                value = (value << 1) | (BitLevel.testBit(exponent, j) ? 1 : 0);
            }
            if (result == null) {
                result = new int[n];
                BitLevel.copy(odd[value >>> 1], 0, result, 0, n);
            } else {
                for (int j = i; j >= low; j--) {
                    multiply(result, result, result);
                }
                multiply(result, odd[value >>> 1], result);
            }
            i = low - 1;
        }
        return result == null ? one() : result;
    }
}
