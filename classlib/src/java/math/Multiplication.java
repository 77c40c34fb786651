/*
 * Multiplication of magnitudes (int[] digits, least significant first): Karatsuba's splitting
 * down to operands of KARATSUBA_DIGITS digits, which the schoolbook natives (squaring and
 * multiply-accumulate) take. A product's array is made before any work on it, so that a product
 * the heap cannot hold fails at once.
 */
package java.math;

final class Multiplication {
    private Multiplication() {
    }

    /** res (2 * aLength zero digits) = a^2; returns res. */
    static native int[] square(int[] a, int aLength, int[] res);

    /** t (aLength + bLength zero digits) += a * b. */
    static native void nativeMultPAP(int[] a, int[] b, int[] t, int aLength, int bLength);

    // Below this many digits in the shorter operand the natives beat another split.
    static final int KARATSUBA_DIGITS = 128;

    /** a * b, trimmed; a square when a and b are the same array. */
    static int[] multiply(int[] a, int[] b) {
        if (a.length == 0 || b.length == 0) {
            return new int[0];
        }
        return BitLevel.trim(product(a, b));
    }

    /**
     * a * b in a new array of a.length + b.length digits (untrimmed operands allowed); a square
     * when a and b are the same array. Karatsuba: with a = a1 B^h + a0 and b = b1 B^h + b0,
     * a b = z2 B^2h + (z1 - z2 - z0) B^h + z0 with z2 = a1 b1, z0 = a0 b0 and z1 = (a0 + a1)(b0 + b1).
     */
    private static int[] product(int[] a, int[] b) {
        boolean squaring = a == b;
        if (a.length < b.length) {
            int[] t = a;
            a = b;
            b = t;
        }
        int n = a.length;
        int m = b.length;
        int[] t = new int[n + m];
        if (m < KARATSUBA_DIGITS) {
            if (squaring) {
                square(a, n, t);
            } else if (m > 0) {
                nativeMultPAP(a, b, t, n, m);
            }
            return t;
        }
        int h = (n + 1) >>> 1;
        int[] a0 = slice(a, 0, h);
        int[] a1 = slice(a, h, n);
        if (m <= h) {
            // b is no longer than a half of a: two products of b, one shifted
            addAt(t, 0, product(a0, b));
            addAt(t, h, product(a1, b));
            return t;
        }
        int[] b0 = squaring ? a0 : slice(b, 0, h);
        int[] b1 = squaring ? a1 : slice(b, h, m);
        int[] z0 = product(a0, b0);
        int[] z2 = product(a1, b1);
        int[] a10 = sum(a0, a1);
        int[] z1 = product(a10, squaring ? a10 : sum(b0, b1));
        subtractFrom(z1, z0);
        subtractFrom(z1, z2);
        System.arraycopy(z0, 0, t, 0, z0.length);
        System.arraycopy(z2, 0, t, 2 * h, z2.length);
        addAt(t, h, z1);
        return t;
    }

    /** a[from..to) in a new array. */
    private static int[] slice(int[] a, int from, int to) {
        int[] result = new int[to - from];
        System.arraycopy(a, from, result, 0, to - from);
        return result;
    }

    /** a + b (a at least as long as b) in a.length + 1 digits. */
    private static int[] sum(int[] a, int[] b) {
        int[] result = new int[a.length + 1];
        long carry = 0;
        for (int i = 0; i < a.length; i++) {
            carry += (a[i] & 0xffffffffL) + (i < b.length ? b[i] & 0xffffffffL : 0);
            result[i] = (int) carry;
            carry >>>= 32;
        }
        result[a.length] = (int) carry;
        return result;
    }

    /** t -= x where the difference is not negative; t is at least as long as x. */
    private static void subtractFrom(int[] t, int[] x) {
        long borrow = 0;
        int i = 0;
        for (; i < x.length; i++) {
            long difference = (t[i] & 0xffffffffL) - (x[i] & 0xffffffffL) - borrow;
            t[i] = (int) difference;
            borrow = difference < 0 ? 1 : 0;
        }
        for (; borrow != 0; i++) {
            borrow = t[i] == 0 ? 1 : 0;
            t[i]--;
        }
    }

    /** t += x * B^offset where the sum fits t: digits of x past t's end are zero. */
    private static void addAt(int[] t, int offset, int[] x) {
        int count = Math.min(x.length, t.length - offset);
        long carry = 0;
        int i = 0;
        for (; i < count; i++) {
            carry += (t[offset + i] & 0xffffffffL) + (x[i] & 0xffffffffL);
            t[offset + i] = (int) carry;
            carry >>>= 32;
        }
        for (i += offset; carry != 0; i++) {
            carry += t[i] & 0xffffffffL;
            t[i] = (int) carry;
            carry >>>= 32;
        }
    }

    /** a * m + add for a small unsigned m and add, trimmed. */
    static int[] multiplyAdd(int[] a, int m, int add) {
        int[] result = new int[a.length + 1];
        long carry = add & 0xffffffffL;
        long factor = m & 0xffffffffL;
        for (int i = 0; i < a.length; i++) {
            long product = (a[i] & 0xffffffffL) * factor + carry;
            result[i] = (int) product;
            carry = product >>> 32;
        }
        result[a.length] = (int) carry;
        return BitLevel.trim(result);
    }

    static int[] pow(int[] base, int exponent) {
        int[] result = new int[] {1};
        int[] square = base;
        while (exponent != 0) {
            if ((exponent & 1) != 0) {
                result = multiply(result, square);
            }
            exponent >>>= 1;
            if (exponent != 0) {
                square = multiply(square, square);
            }
        }
        return result;
    }
}
