/*
 * Bit-level operations on magnitudes: int[] digits, least significant first, each an unsigned
 * 32-bit number. The one-bit left shift is a built-in native; the rest is Java.
 */
package java.math;

final class BitLevel {
    private BitLevel() {
    }

    /** result = source * 2 over sourceLength digits; result[sourceLength] = 1 only on a carry. */
    static native void shiftLeftOneBit(int[] result, int[] source, int sourceLength);

    /** Copies count digits (a plain loop: the magnitudes are short and it needs nothing else). */
    static void copy(int[] source, int sourceIndex, int[] target, int targetIndex, int count) {
        for (int i = 0; i < count; i++) {
            target[targetIndex + i] = source[sourceIndex + i];
        }
    }

    /** The digits in use: the length without leading zero digits (0 for zero). */
    static int usedLength(int[] digits, int length) {
        while (length > 0 && digits[length - 1] == 0) {
            length--;
        }
        return length;
    }

    static int bitLength(int[] digits) {
        int n = digits.length;
        if (n == 0) {
            return 0;
        }
        return (n - 1) * 32 + 32 - Integer.numberOfLeadingZeros(digits[n - 1]);
    }

    static int bitCount(int[] digits) {
        int count = 0;
        for (int i = 0; i < digits.length; i++) {
            count += Integer.bitCount(digits[i]);
        }
        return count;
    }

    static boolean testBit(int[] digits, int n) {
        int word = n >>> 5;
        return word < digits.length && (digits[word] & (1 << (n & 31))) != 0;
    }

    static int lowestSetBit(int[] digits) {
        for (int i = 0; i < digits.length; i++) {
            if (digits[i] != 0) {
                return i * 32 + Integer.numberOfTrailingZeros(digits[i]);
            }
        }
        return -1;
    }

    static boolean isPowerOfTwo(int[] digits) {
        return digits.length > 0 && bitCount(digits) == 1;
    }

    /** digits * 2^n, trimmed. */
    static int[] shiftLeft(int[] digits, int n) {
        if (digits.length == 0 || n == 0) {
            return digits;
        }
        if (n == 1) {
            int[] result = new int[digits.length + 1];
            shiftLeftOneBit(result, digits, digits.length);
            return trim(result);
        }
        int wordShift = n >>> 5;
        int bitShift = n & 31;
        int[] result = new int[digits.length + wordShift + 1];
        if (bitShift == 0) {
            copy(digits, 0, result, wordShift, digits.length);
        } else {
            int carry = 0;
            for (int i = 0; i < digits.length; i++) {
                result[i + wordShift] = (digits[i] << bitShift) | carry;
                carry = digits[i] >>> (32 - bitShift);
            }
            result[digits.length + wordShift] = carry;
        }
        return trim(result);
    }

    /** floor(digits / 2^n), trimmed. */
    static int[] shiftRight(int[] digits, int n) {
        int wordShift = n >>> 5;
        if (wordShift >= digits.length) {
            return new int[0];
        }
        int bitShift = n & 31;
        int[] result = new int[digits.length - wordShift];
        if (bitShift == 0) {
            copy(digits, wordShift, result, 0, result.length);
        } else {
            for (int i = 0; i < result.length; i++) {
                int high = i + wordShift + 1 < digits.length ? digits[i + wordShift + 1] << (32 - bitShift) : 0;
                result[i] = (digits[i + wordShift] >>> bitShift) | high;
            }
        }
        return trim(result);
    }

    /** True when a bit below bit n is set. */
    static boolean anyBitBelow(int[] digits, int n) {
        int wordShift = n >>> 5;
        for (int i = 0; i < wordShift && i < digits.length; i++) {
            if (digits[i] != 0) {
                return true;
            }
        }
        return wordShift < digits.length && (digits[wordShift] & ((1 << (n & 31)) - 1)) != 0;
    }

    static int[] trim(int[] digits) {
        int used = usedLength(digits, digits.length);
        if (used == digits.length) {
            return digits;
        }
        int[] result = new int[used];
        copy(digits, 0, result, 0, used);
        return result;
    }

    /** Two's complement of a signed magnitude in the given number of words (sign-extended). */
    static int[] toTwos(int sign, int[] digits, int words) {
        int[] result = new int[words];
        copy(digits, 0, result, 0, Math.min(digits.length, words));
        if (sign < 0) {
            int carry = 1;
            for (int i = 0; i < words; i++) {
                int inverted = ~result[i];
                result[i] = inverted + carry;
                carry = (carry == 1 && inverted == -1) ? 1 : 0;
            }
        }
        return result;
    }
}
