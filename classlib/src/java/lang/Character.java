/*
 * The char wrapper and the character classification and case mapping, answered by the VM's
 * character tables (built-in natives). The VM makes instances through the (C)V constructor
 * and reads `value` by name.
 */
package java.lang;

public final class Character implements java.io.Serializable, Comparable<Character> {
    private static final long serialVersionUID = 3786198910865385080L;
    public static final int MIN_RADIX = 2;
    public static final int MAX_RADIX = 36;
    public static final char MIN_VALUE = '\u0000';
    public static final char MAX_VALUE = '\uffff';
    public static final int SIZE = 16;
    public static final Class<Character> TYPE = (Class<Character>) Class.getPrimitiveClass("char");
    public static final char MIN_HIGH_SURROGATE = '\uD800';
    public static final char MAX_HIGH_SURROGATE = '\uDBFF';
    public static final char MIN_LOW_SURROGATE = '\uDC00';
    public static final char MAX_LOW_SURROGATE = '\uDFFF';
    public static final char MIN_SURROGATE = MIN_HIGH_SURROGATE;
    public static final char MAX_SURROGATE = MAX_LOW_SURROGATE;
    public static final int MIN_SUPPLEMENTARY_CODE_POINT = 0x10000;
    public static final int MIN_CODE_POINT = 0;
    public static final int MAX_CODE_POINT = 0x10FFFF;

    // general categories as getType gives them
    public static final byte UNASSIGNED = 0;
    public static final byte UPPERCASE_LETTER = 1;
    public static final byte LOWERCASE_LETTER = 2;
    public static final byte TITLECASE_LETTER = 3;
    public static final byte MODIFIER_LETTER = 4;
    public static final byte OTHER_LETTER = 5;
    public static final byte NON_SPACING_MARK = 6;
    public static final byte ENCLOSING_MARK = 7;
    public static final byte COMBINING_SPACING_MARK = 8;
    public static final byte DECIMAL_DIGIT_NUMBER = 9;
    public static final byte LETTER_NUMBER = 10;
    public static final byte OTHER_NUMBER = 11;
    public static final byte SPACE_SEPARATOR = 12;
    public static final byte LINE_SEPARATOR = 13;
    public static final byte PARAGRAPH_SEPARATOR = 14;
    public static final byte CONTROL = 15;
    public static final byte FORMAT = 16;
    public static final byte PRIVATE_USE = 18;
    public static final byte SURROGATE = 19;
    public static final byte DASH_PUNCTUATION = 20;
    public static final byte START_PUNCTUATION = 21;
    public static final byte END_PUNCTUATION = 22;
    public static final byte CONNECTOR_PUNCTUATION = 23;
    public static final byte OTHER_PUNCTUATION = 24;
    public static final byte MATH_SYMBOL = 25;
    public static final byte CURRENCY_SYMBOL = 26;
    public static final byte MODIFIER_SYMBOL = 27;
    public static final byte INITIAL_QUOTE_PUNCTUATION = 29;
    public static final byte FINAL_QUOTE_PUNCTUATION = 30;

    // Instances of 0..127 shared by valueOf, made on first use.
    private static Character[] cache;

    private final char value;

    public Character(char value) {
        this.value = value;
    }

    public static Character valueOf(char c) {
        if (c < 128) {
            Character[] shared = cache;
            if (shared == null) {
                shared = new Character[128];
                for (int k = 0; k < 128; k++) {
                    shared[k] = new Character((char) k);
                }
                cache = shared;
            }
            return shared[c];
        }
        return new Character(c);
    }

    public static boolean isHighSurrogate(char c) {
        return c >= MIN_HIGH_SURROGATE && c <= MAX_HIGH_SURROGATE;
    }

    public static boolean isLowSurrogate(char c) {
        return c >= MIN_LOW_SURROGATE && c <= MAX_LOW_SURROGATE;
    }

    public static boolean isSurrogatePair(char high, char low) {
        return isHighSurrogate(high) && isLowSurrogate(low);
    }

    public static boolean isValidCodePoint(int codePoint) {
        return codePoint >= 0 && codePoint <= MAX_CODE_POINT;
    }

    public static boolean isSupplementaryCodePoint(int codePoint) {
        return codePoint >= MIN_SUPPLEMENTARY_CODE_POINT && codePoint <= MAX_CODE_POINT;
    }

    public static int charCount(int codePoint) {
        return codePoint >= MIN_SUPPLEMENTARY_CODE_POINT ? 2 : 1;
    }

    public static int toCodePoint(char high, char low) {
        return ((high - MIN_HIGH_SURROGATE) << 10) + (low - MIN_LOW_SURROGATE) + MIN_SUPPLEMENTARY_CODE_POINT;
    }

    public static char[] toChars(int codePoint) {
        char[] chars = new char[charCount(codePoint)];
        toChars(codePoint, chars, 0);
        return chars;
    }

    public static int toChars(int codePoint, char[] dst, int dstIndex) {
        if (!isValidCodePoint(codePoint)) {
            throw new IllegalArgumentException();
        }
        if (codePoint < MIN_SUPPLEMENTARY_CODE_POINT) {
            dst[dstIndex] = (char) codePoint;
            return 1;
        }
        int offset = codePoint - MIN_SUPPLEMENTARY_CODE_POINT;
        dst[dstIndex + 1] = (char) (MIN_LOW_SURROGATE + (offset & 0x3ff));
        dst[dstIndex] = (char) (MIN_HIGH_SURROGATE + (offset >>> 10));
        return 2;
    }

    public static int codePointAt(CharSequence seq, int index) {
        char high = seq.charAt(index);
        if (isHighSurrogate(high) && index + 1 < seq.length()) {
            char low = seq.charAt(index + 1);
            if (isLowSurrogate(low)) {
                return toCodePoint(high, low);
            }
        }
        return high;
    }

    public static int codePointAt(char[] chars, int index) {
        return codePointAt(chars, index, chars.length);
    }

    public static int codePointAt(char[] chars, int index, int limit) {
        if (index < 0 || index >= limit || limit > chars.length) {
            throw new IndexOutOfBoundsException();
        }
        char high = chars[index];
        if (isHighSurrogate(high) && index + 1 < limit && isLowSurrogate(chars[index + 1])) {
            return toCodePoint(high, chars[index + 1]);
        }
        return high;
    }

    public static int codePointBefore(CharSequence seq, int index) {
        char low = seq.charAt(index - 1);
        if (isLowSurrogate(low) && index > 1) {
            char high = seq.charAt(index - 2);
            if (isHighSurrogate(high)) {
                return toCodePoint(high, low);
            }
        }
        return low;
    }

    public static int codePointCount(CharSequence seq, int begin, int end) {
        int n = 0;
        for (int i = begin; i < end; i++, n++) {
            if (isHighSurrogate(seq.charAt(i)) && i + 1 < end && isLowSurrogate(seq.charAt(i + 1))) {
                i++;
            }
        }
        return n;
    }

    public static char reverseBytes(char c) {
        return (char) ((c << 8) | (c >> 8));
    }

    // Code point forms: the tables answer the basic plane; above it only the defaults hold.
    public static boolean isDigit(int codePoint) {
        return codePoint < MIN_SUPPLEMENTARY_CODE_POINT && codePoint >= 0 && isDigit((char) codePoint);
    }

    public static boolean isLetter(int codePoint) {
        return codePoint < MIN_SUPPLEMENTARY_CODE_POINT ? codePoint >= 0 && isLetter((char) codePoint)
                : getType(codePoint) <= OTHER_LETTER && getType(codePoint) != UNASSIGNED;
    }

    public static boolean isLetterOrDigit(int codePoint) {
        return isLetter(codePoint) || isDigit(codePoint);
    }

    public static boolean isWhitespace(int codePoint) {
        return codePoint < MIN_SUPPLEMENTARY_CODE_POINT && codePoint >= 0 && isWhitespace((char) codePoint);
    }

    public static boolean isSpaceChar(int codePoint) {
        return codePoint < MIN_SUPPLEMENTARY_CODE_POINT && codePoint >= 0 && isSpaceChar((char) codePoint);
    }

    public static boolean isUpperCase(int codePoint) {
        return codePoint < MIN_SUPPLEMENTARY_CODE_POINT && codePoint >= 0 && isUpperCase((char) codePoint);
    }

    public static boolean isLowerCase(int codePoint) {
        return codePoint < MIN_SUPPLEMENTARY_CODE_POINT && codePoint >= 0 && isLowerCase((char) codePoint);
    }

    public static int toUpperCase(int codePoint) {
        return codePoint < MIN_SUPPLEMENTARY_CODE_POINT && codePoint >= 0 ? toUpperCase((char) codePoint) : codePoint;
    }

    public static int toLowerCase(int codePoint) {
        return codePoint < MIN_SUPPLEMENTARY_CODE_POINT && codePoint >= 0 ? toLowerCase((char) codePoint) : codePoint;
    }

    public static int digit(int codePoint, int radix) {
        return codePoint < MIN_SUPPLEMENTARY_CODE_POINT && codePoint >= 0 ? digit((char) codePoint, radix) : -1;
    }

    /** Above the basic plane: private use in planes 15 and 16, unassigned otherwise. */
    public static int getType(int codePoint) {
        if (codePoint >= 0 && codePoint < MIN_SUPPLEMENTARY_CODE_POINT) {
            return getType((char) codePoint);
        }
        return codePoint >= 0xF0000 && codePoint <= 0x10FFFD && (codePoint & 0xFFFE) != 0xFFFE ? PRIVATE_USE : UNASSIGNED;
    }

    public char charValue() {
        return value;
    }

    public int hashCode() {
        return value;
    }

    public boolean equals(Object other) {
        return other instanceof Character && ((Character) other).value == value;
    }

    public int compareTo(Character other) {
        return value - other.value;
    }

    public String toString() {
        return String.valueOf(value);
    }

    public static String toString(char c) {
        return String.valueOf(c);
    }

    public static native boolean isDigit(char c);

    public static native boolean isLetter(char c);

    public static native boolean isLetterOrDigit(char c);

    public static native boolean isLowerCase(char c);

    public static native boolean isUpperCase(char c);

    public static native boolean isTitleCase(char c);

    public static native boolean isJavaIdentifierStart(char c);

    public static native boolean isJavaIdentifierPart(char c);

    public static native boolean isUnicodeIdentifierStart(char c);

    public static native boolean isUnicodeIdentifierPart(char c);

    public static native boolean isIdentifierIgnorable(char c);

    public static native boolean isSpaceChar(char c);

    public static native boolean isDefined(char c);

    public static native boolean isISOControl(char c);

    public static native boolean isWhitespace(char c);

    public static native char toTitleCase(char c);

    public static native char toUpperCase(char c);

    public static native char toLowerCase(char c);

    public static native int digit(char c, int radix);

    public static native int getType(char c);

    public static native char forDigit(int digit, int radix);

    public static native int getNumericValue(char c);

    public static native boolean isMirrored(char c);

    public static native byte getDirectionality(char c);
}
