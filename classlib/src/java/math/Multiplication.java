/*
 * Multiplication of magnitudes (int[] digits, least significant first): schoolbook, with the
 * squaring and multiply-accumulate loops as built-in natives.
 */
package java.math;

final class Multiplication {
    private Multiplication() {
    }

    /** res (2 * aLength zero digits) = a^2; returns res. */
    static native int[] square(int[] a, int aLength, int[] res);

    /** t (aLength + bLength zero digits) += a * b. */
    static native void nativeMultPAP(int[] a, int[] b, int[] t, int aLength, int bLength);

    /** a * b, trimmed. */
    static int[] multiply(int[] a, int[] b) {
        if (a.length == 0 || b.length == 0) {
            return new int[0];
        }
        if (a == b) {
            return BitLevel.trim(square(a, a.length, new int[2 * a.length]));
        }
        int[] t = new int[a.length + b.length];
        nativeMultPAP(a, b, t, a.length, b.length);
        return BitLevel.trim(t);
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
