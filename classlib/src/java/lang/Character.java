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
    public static final byte OTHER_SYMBOL = 28;
    public static final byte FINAL_QUOTE_PUNCTUATION = 30;

    // Bidirectional character types.
    public static final byte DIRECTIONALITY_UNDEFINED = -1;
    public static final byte DIRECTIONALITY_LEFT_TO_RIGHT = 0;
    public static final byte DIRECTIONALITY_RIGHT_TO_LEFT = 1;
    public static final byte DIRECTIONALITY_RIGHT_TO_LEFT_ARABIC = 2;
    public static final byte DIRECTIONALITY_EUROPEAN_NUMBER = 3;
    public static final byte DIRECTIONALITY_EUROPEAN_NUMBER_SEPARATOR = 4;
    public static final byte DIRECTIONALITY_EUROPEAN_NUMBER_TERMINATOR = 5;
    public static final byte DIRECTIONALITY_ARABIC_NUMBER = 6;
    public static final byte DIRECTIONALITY_COMMON_NUMBER_SEPARATOR = 7;
    public static final byte DIRECTIONALITY_NONSPACING_MARK = 8;
    public static final byte DIRECTIONALITY_BOUNDARY_NEUTRAL = 9;
    public static final byte DIRECTIONALITY_PARAGRAPH_SEPARATOR = 10;
    public static final byte DIRECTIONALITY_SEGMENT_SEPARATOR = 11;
    public static final byte DIRECTIONALITY_WHITESPACE = 12;
    public static final byte DIRECTIONALITY_OTHER_NEUTRALS = 13;
    public static final byte DIRECTIONALITY_LEFT_TO_RIGHT_EMBEDDING = 14;
    public static final byte DIRECTIONALITY_LEFT_TO_RIGHT_OVERRIDE = 15;
    public static final byte DIRECTIONALITY_RIGHT_TO_LEFT_EMBEDDING = 16;
    public static final byte DIRECTIONALITY_RIGHT_TO_LEFT_OVERRIDE = 17;
    public static final byte DIRECTIONALITY_POP_DIRECTIONAL_FORMAT = 18;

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

    public static int codePointBefore(char[] chars, int index) {
        return codePointBefore(chars, index, 0);
    }

    /** The code point before index, looking no further back than start. */
    public static int codePointBefore(char[] chars, int index, int start) {
        if (index <= start || start < 0 || start >= chars.length || index > chars.length) {
            throw new IndexOutOfBoundsException();
        }
        char low = chars[index - 1];
        if (isLowSurrogate(low) && index - 2 >= start && isHighSurrogate(chars[index - 2])) {
            return toCodePoint(chars[index - 2], low);
        }
        return low;
    }

    public static int codePointCount(char[] chars, int offset, int count) {
        if (count > chars.length - offset || offset < 0 || count < 0) {
            throw new IndexOutOfBoundsException();
        }
        int n = 0;
        int end = offset + count;
        for (int i = offset; i < end; i++, n++) {
            if (isHighSurrogate(chars[i]) && i + 1 < end && isLowSurrogate(chars[i + 1])) {
                i++;
            }
        }
        return n;
    }

    /** The index codePointOffset code points away from index; a lone surrogate counts as one. */
    public static int offsetByCodePoints(CharSequence seq, int index, int codePointOffset) {
        int length = seq.length();
        if (index < 0 || index > length) {
            throw new IndexOutOfBoundsException();
        }
        int at = index;
        if (codePointOffset >= 0) {
            for (int i = 0; i < codePointOffset; i++) {
                if (at >= length) {
                    throw new IndexOutOfBoundsException();
                }
                if (isHighSurrogate(seq.charAt(at++)) && at < length && isLowSurrogate(seq.charAt(at))) {
                    at++;
                }
            }
        } else {
            for (int i = codePointOffset; i < 0; i++) {
                if (at <= 0) {
                    throw new IndexOutOfBoundsException();
                }
                if (isLowSurrogate(seq.charAt(--at)) && at > 0 && isHighSurrogate(seq.charAt(at - 1))) {
                    at--;
                }
            }
        }
        return at;
    }

    /** As for a CharSequence, within the count chars of chars from start. */
    public static int offsetByCodePoints(char[] chars, int start, int count, int index, int codePointOffset) {
        if (count > chars.length - start || start < 0 || count < 0 || index < start || index > start + count) {
            throw new IndexOutOfBoundsException();
        }
        int end = start + count;
        int at = index;
        if (codePointOffset >= 0) {
            for (int i = 0; i < codePointOffset; i++) {
                if (at >= end) {
                    throw new IndexOutOfBoundsException();
                }
                if (isHighSurrogate(chars[at++]) && at < end && isLowSurrogate(chars[at])) {
                    at++;
                }
            }
        } else {
            for (int i = codePointOffset; i < 0; i++) {
                if (at <= start) {
                    throw new IndexOutOfBoundsException();
                }
                if (isLowSurrogate(chars[--at]) && at > start && isHighSurrogate(chars[at - 1])) {
                    at--;
                }
            }
        }
        return at;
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

    private static boolean isBasic(int codePoint) {
        return codePoint >= 0 && codePoint < MIN_SUPPLEMENTARY_CODE_POINT;
    }

    public static boolean isDefined(int codePoint) {
        return isBasic(codePoint) ? isDefined((char) codePoint) : getType(codePoint) != UNASSIGNED;
    }

    public static boolean isISOControl(int codePoint) {
        return (codePoint >= 0 && codePoint <= 0x1F) || (codePoint >= 0x7F && codePoint <= 0x9F);
    }

    public static boolean isIdentifierIgnorable(int codePoint) {
        return isBasic(codePoint) && isIdentifierIgnorable((char) codePoint);
    }

    public static boolean isJavaIdentifierStart(int codePoint) {
        return isBasic(codePoint) ? isJavaIdentifierStart((char) codePoint) : isLetter(codePoint);
    }

    public static boolean isJavaIdentifierPart(int codePoint) {
        return isBasic(codePoint) ? isJavaIdentifierPart((char) codePoint) : isLetter(codePoint);
    }

    public static boolean isUnicodeIdentifierStart(int codePoint) {
        return isBasic(codePoint) ? isUnicodeIdentifierStart((char) codePoint) : isLetter(codePoint);
    }

    public static boolean isUnicodeIdentifierPart(int codePoint) {
        return isBasic(codePoint) ? isUnicodeIdentifierPart((char) codePoint) : isLetter(codePoint);
    }

    public static boolean isMirrored(int codePoint) {
        return isBasic(codePoint) && isMirrored((char) codePoint);
    }

    public static boolean isTitleCase(int codePoint) {
        return isBasic(codePoint) && isTitleCase((char) codePoint);
    }

    public static int toTitleCase(int codePoint) {
        return isBasic(codePoint) ? toTitleCase((char) codePoint) : codePoint;
    }

    public static int getNumericValue(int codePoint) {
        return isBasic(codePoint) ? getNumericValue((char) codePoint) : -1;
    }

    /** Above the basic plane: left-to-right for private use, undefined otherwise. */
    public static byte getDirectionality(int codePoint) {
        if (isBasic(codePoint)) {
            return getDirectionality((char) codePoint);
        }
        return getType(codePoint) == PRIVATE_USE ? DIRECTIONALITY_LEFT_TO_RIGHT : DIRECTIONALITY_UNDEFINED;
    }

    /** @deprecated the Java identifier rules: isJavaIdentifierStart */
    public static boolean isJavaLetter(char c) {
        return isJavaIdentifierStart(c);
    }

    /** @deprecated the Java identifier rules: isJavaIdentifierPart */
    public static boolean isJavaLetterOrDigit(char c) {
        return isJavaIdentifierPart(c);
    }

    /** @deprecated ISO-LATIN-1 white space only: tab, line feed, form feed, carriage return and space */
    public static boolean isSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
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

    /** A named subset of the Unicode characters. */
    public static class Subset {
        private final String name;

        /** NullPointerException for a null name. */
        protected Subset(String name) {
            if (name == null) {
                throw new NullPointerException("name");
            }
            this.name = name;
        }

        public final boolean equals(Object obj) {
            return this == obj;
        }

        public final int hashCode() {
            return super.hashCode();
        }

        public final String toString() {
            return name;
        }
    }

    /**
     * The character blocks of Unicode 4.0. A block is found by code point (of; null outside
     * every block) or by name (forName: the Unicode name, that name without spaces or the
     * constant's name, in any letter case).
     */
    public static final class UnicodeBlock extends Subset {
        /** Lower-cased names to blocks; made on the first forName. */
        private static java.util.HashMap<String, UnicodeBlock> byName;
        public static final UnicodeBlock BASIC_LATIN = new UnicodeBlock("BASIC_LATIN");
        public static final UnicodeBlock LATIN_1_SUPPLEMENT = new UnicodeBlock("LATIN_1_SUPPLEMENT");
        public static final UnicodeBlock LATIN_EXTENDED_A = new UnicodeBlock("LATIN_EXTENDED_A");
        public static final UnicodeBlock LATIN_EXTENDED_B = new UnicodeBlock("LATIN_EXTENDED_B");
        public static final UnicodeBlock IPA_EXTENSIONS = new UnicodeBlock("IPA_EXTENSIONS");
        public static final UnicodeBlock SPACING_MODIFIER_LETTERS = new UnicodeBlock("SPACING_MODIFIER_LETTERS");
        public static final UnicodeBlock COMBINING_DIACRITICAL_MARKS = new UnicodeBlock("COMBINING_DIACRITICAL_MARKS");
        public static final UnicodeBlock GREEK = new UnicodeBlock("GREEK");
        public static final UnicodeBlock CYRILLIC = new UnicodeBlock("CYRILLIC");
        public static final UnicodeBlock CYRILLIC_SUPPLEMENTARY = new UnicodeBlock("CYRILLIC_SUPPLEMENTARY");
        public static final UnicodeBlock ARMENIAN = new UnicodeBlock("ARMENIAN");
        public static final UnicodeBlock HEBREW = new UnicodeBlock("HEBREW");
        public static final UnicodeBlock ARABIC = new UnicodeBlock("ARABIC");
        public static final UnicodeBlock SYRIAC = new UnicodeBlock("SYRIAC");
        public static final UnicodeBlock THAANA = new UnicodeBlock("THAANA");
        public static final UnicodeBlock DEVANAGARI = new UnicodeBlock("DEVANAGARI");
        public static final UnicodeBlock BENGALI = new UnicodeBlock("BENGALI");
        public static final UnicodeBlock GURMUKHI = new UnicodeBlock("GURMUKHI");
        public static final UnicodeBlock GUJARATI = new UnicodeBlock("GUJARATI");
        public static final UnicodeBlock ORIYA = new UnicodeBlock("ORIYA");
        public static final UnicodeBlock TAMIL = new UnicodeBlock("TAMIL");
        public static final UnicodeBlock TELUGU = new UnicodeBlock("TELUGU");
        public static final UnicodeBlock KANNADA = new UnicodeBlock("KANNADA");
        public static final UnicodeBlock MALAYALAM = new UnicodeBlock("MALAYALAM");
        public static final UnicodeBlock SINHALA = new UnicodeBlock("SINHALA");
        public static final UnicodeBlock THAI = new UnicodeBlock("THAI");
        public static final UnicodeBlock LAO = new UnicodeBlock("LAO");
        public static final UnicodeBlock TIBETAN = new UnicodeBlock("TIBETAN");
        public static final UnicodeBlock MYANMAR = new UnicodeBlock("MYANMAR");
        public static final UnicodeBlock GEORGIAN = new UnicodeBlock("GEORGIAN");
        public static final UnicodeBlock HANGUL_JAMO = new UnicodeBlock("HANGUL_JAMO");
        public static final UnicodeBlock ETHIOPIC = new UnicodeBlock("ETHIOPIC");
        public static final UnicodeBlock CHEROKEE = new UnicodeBlock("CHEROKEE");
        public static final UnicodeBlock UNIFIED_CANADIAN_ABORIGINAL_SYLLABICS = new UnicodeBlock("UNIFIED_CANADIAN_ABORIGINAL_SYLLABICS");
        public static final UnicodeBlock OGHAM = new UnicodeBlock("OGHAM");
        public static final UnicodeBlock RUNIC = new UnicodeBlock("RUNIC");
        public static final UnicodeBlock TAGALOG = new UnicodeBlock("TAGALOG");
        public static final UnicodeBlock HANUNOO = new UnicodeBlock("HANUNOO");
        public static final UnicodeBlock BUHID = new UnicodeBlock("BUHID");
        public static final UnicodeBlock TAGBANWA = new UnicodeBlock("TAGBANWA");
        public static final UnicodeBlock KHMER = new UnicodeBlock("KHMER");
        public static final UnicodeBlock MONGOLIAN = new UnicodeBlock("MONGOLIAN");
        public static final UnicodeBlock LIMBU = new UnicodeBlock("LIMBU");
        public static final UnicodeBlock TAI_LE = new UnicodeBlock("TAI_LE");
        public static final UnicodeBlock KHMER_SYMBOLS = new UnicodeBlock("KHMER_SYMBOLS");
        public static final UnicodeBlock PHONETIC_EXTENSIONS = new UnicodeBlock("PHONETIC_EXTENSIONS");
        public static final UnicodeBlock LATIN_EXTENDED_ADDITIONAL = new UnicodeBlock("LATIN_EXTENDED_ADDITIONAL");
        public static final UnicodeBlock GREEK_EXTENDED = new UnicodeBlock("GREEK_EXTENDED");
        public static final UnicodeBlock GENERAL_PUNCTUATION = new UnicodeBlock("GENERAL_PUNCTUATION");
        public static final UnicodeBlock SUPERSCRIPTS_AND_SUBSCRIPTS = new UnicodeBlock("SUPERSCRIPTS_AND_SUBSCRIPTS");
        public static final UnicodeBlock CURRENCY_SYMBOLS = new UnicodeBlock("CURRENCY_SYMBOLS");
        public static final UnicodeBlock COMBINING_MARKS_FOR_SYMBOLS = new UnicodeBlock("COMBINING_MARKS_FOR_SYMBOLS");
        public static final UnicodeBlock LETTERLIKE_SYMBOLS = new UnicodeBlock("LETTERLIKE_SYMBOLS");
        public static final UnicodeBlock NUMBER_FORMS = new UnicodeBlock("NUMBER_FORMS");
        public static final UnicodeBlock ARROWS = new UnicodeBlock("ARROWS");
        public static final UnicodeBlock MATHEMATICAL_OPERATORS = new UnicodeBlock("MATHEMATICAL_OPERATORS");
        public static final UnicodeBlock MISCELLANEOUS_TECHNICAL = new UnicodeBlock("MISCELLANEOUS_TECHNICAL");
        public static final UnicodeBlock CONTROL_PICTURES = new UnicodeBlock("CONTROL_PICTURES");
        public static final UnicodeBlock OPTICAL_CHARACTER_RECOGNITION = new UnicodeBlock("OPTICAL_CHARACTER_RECOGNITION");
        public static final UnicodeBlock ENCLOSED_ALPHANUMERICS = new UnicodeBlock("ENCLOSED_ALPHANUMERICS");
        public static final UnicodeBlock BOX_DRAWING = new UnicodeBlock("BOX_DRAWING");
        public static final UnicodeBlock BLOCK_ELEMENTS = new UnicodeBlock("BLOCK_ELEMENTS");
        public static final UnicodeBlock GEOMETRIC_SHAPES = new UnicodeBlock("GEOMETRIC_SHAPES");
        public static final UnicodeBlock MISCELLANEOUS_SYMBOLS = new UnicodeBlock("MISCELLANEOUS_SYMBOLS");
        public static final UnicodeBlock DINGBATS = new UnicodeBlock("DINGBATS");
        public static final UnicodeBlock MISCELLANEOUS_MATHEMATICAL_SYMBOLS_A = new UnicodeBlock("MISCELLANEOUS_MATHEMATICAL_SYMBOLS_A");
        public static final UnicodeBlock SUPPLEMENTAL_ARROWS_A = new UnicodeBlock("SUPPLEMENTAL_ARROWS_A");
        public static final UnicodeBlock BRAILLE_PATTERNS = new UnicodeBlock("BRAILLE_PATTERNS");
        public static final UnicodeBlock SUPPLEMENTAL_ARROWS_B = new UnicodeBlock("SUPPLEMENTAL_ARROWS_B");
        public static final UnicodeBlock MISCELLANEOUS_MATHEMATICAL_SYMBOLS_B = new UnicodeBlock("MISCELLANEOUS_MATHEMATICAL_SYMBOLS_B");
        public static final UnicodeBlock SUPPLEMENTAL_MATHEMATICAL_OPERATORS = new UnicodeBlock("SUPPLEMENTAL_MATHEMATICAL_OPERATORS");
        public static final UnicodeBlock MISCELLANEOUS_SYMBOLS_AND_ARROWS = new UnicodeBlock("MISCELLANEOUS_SYMBOLS_AND_ARROWS");
        public static final UnicodeBlock CJK_RADICALS_SUPPLEMENT = new UnicodeBlock("CJK_RADICALS_SUPPLEMENT");
        public static final UnicodeBlock KANGXI_RADICALS = new UnicodeBlock("KANGXI_RADICALS");
        public static final UnicodeBlock IDEOGRAPHIC_DESCRIPTION_CHARACTERS = new UnicodeBlock("IDEOGRAPHIC_DESCRIPTION_CHARACTERS");
        public static final UnicodeBlock CJK_SYMBOLS_AND_PUNCTUATION = new UnicodeBlock("CJK_SYMBOLS_AND_PUNCTUATION");
        public static final UnicodeBlock HIRAGANA = new UnicodeBlock("HIRAGANA");
        public static final UnicodeBlock KATAKANA = new UnicodeBlock("KATAKANA");
        public static final UnicodeBlock BOPOMOFO = new UnicodeBlock("BOPOMOFO");
        public static final UnicodeBlock HANGUL_COMPATIBILITY_JAMO = new UnicodeBlock("HANGUL_COMPATIBILITY_JAMO");
        public static final UnicodeBlock KANBUN = new UnicodeBlock("KANBUN");
        public static final UnicodeBlock BOPOMOFO_EXTENDED = new UnicodeBlock("BOPOMOFO_EXTENDED");
        public static final UnicodeBlock KATAKANA_PHONETIC_EXTENSIONS = new UnicodeBlock("KATAKANA_PHONETIC_EXTENSIONS");
        public static final UnicodeBlock ENCLOSED_CJK_LETTERS_AND_MONTHS = new UnicodeBlock("ENCLOSED_CJK_LETTERS_AND_MONTHS");
        public static final UnicodeBlock CJK_COMPATIBILITY = new UnicodeBlock("CJK_COMPATIBILITY");
        public static final UnicodeBlock CJK_UNIFIED_IDEOGRAPHS_EXTENSION_A = new UnicodeBlock("CJK_UNIFIED_IDEOGRAPHS_EXTENSION_A");
        public static final UnicodeBlock YIJING_HEXAGRAM_SYMBOLS = new UnicodeBlock("YIJING_HEXAGRAM_SYMBOLS");
        public static final UnicodeBlock CJK_UNIFIED_IDEOGRAPHS = new UnicodeBlock("CJK_UNIFIED_IDEOGRAPHS");
        public static final UnicodeBlock YI_SYLLABLES = new UnicodeBlock("YI_SYLLABLES");
        public static final UnicodeBlock YI_RADICALS = new UnicodeBlock("YI_RADICALS");
        public static final UnicodeBlock HANGUL_SYLLABLES = new UnicodeBlock("HANGUL_SYLLABLES");
        public static final UnicodeBlock HIGH_SURROGATES = new UnicodeBlock("HIGH_SURROGATES");
        public static final UnicodeBlock HIGH_PRIVATE_USE_SURROGATES = new UnicodeBlock("HIGH_PRIVATE_USE_SURROGATES");
        public static final UnicodeBlock LOW_SURROGATES = new UnicodeBlock("LOW_SURROGATES");
        public static final UnicodeBlock PRIVATE_USE_AREA = new UnicodeBlock("PRIVATE_USE_AREA");
        public static final UnicodeBlock CJK_COMPATIBILITY_IDEOGRAPHS = new UnicodeBlock("CJK_COMPATIBILITY_IDEOGRAPHS");
        public static final UnicodeBlock ALPHABETIC_PRESENTATION_FORMS = new UnicodeBlock("ALPHABETIC_PRESENTATION_FORMS");
        public static final UnicodeBlock ARABIC_PRESENTATION_FORMS_A = new UnicodeBlock("ARABIC_PRESENTATION_FORMS_A");
        public static final UnicodeBlock VARIATION_SELECTORS = new UnicodeBlock("VARIATION_SELECTORS");
        public static final UnicodeBlock COMBINING_HALF_MARKS = new UnicodeBlock("COMBINING_HALF_MARKS");
        public static final UnicodeBlock CJK_COMPATIBILITY_FORMS = new UnicodeBlock("CJK_COMPATIBILITY_FORMS");
        public static final UnicodeBlock SMALL_FORM_VARIANTS = new UnicodeBlock("SMALL_FORM_VARIANTS");
        public static final UnicodeBlock ARABIC_PRESENTATION_FORMS_B = new UnicodeBlock("ARABIC_PRESENTATION_FORMS_B");
        public static final UnicodeBlock HALFWIDTH_AND_FULLWIDTH_FORMS = new UnicodeBlock("HALFWIDTH_AND_FULLWIDTH_FORMS");
        public static final UnicodeBlock SPECIALS = new UnicodeBlock("SPECIALS");
        public static final UnicodeBlock LINEAR_B_SYLLABARY = new UnicodeBlock("LINEAR_B_SYLLABARY");
        public static final UnicodeBlock LINEAR_B_IDEOGRAMS = new UnicodeBlock("LINEAR_B_IDEOGRAMS");
        public static final UnicodeBlock AEGEAN_NUMBERS = new UnicodeBlock("AEGEAN_NUMBERS");
        public static final UnicodeBlock OLD_ITALIC = new UnicodeBlock("OLD_ITALIC");
        public static final UnicodeBlock GOTHIC = new UnicodeBlock("GOTHIC");
        public static final UnicodeBlock UGARITIC = new UnicodeBlock("UGARITIC");
        public static final UnicodeBlock DESERET = new UnicodeBlock("DESERET");
        public static final UnicodeBlock SHAVIAN = new UnicodeBlock("SHAVIAN");
        public static final UnicodeBlock OSMANYA = new UnicodeBlock("OSMANYA");
        public static final UnicodeBlock CYPRIOT_SYLLABARY = new UnicodeBlock("CYPRIOT_SYLLABARY");
        public static final UnicodeBlock BYZANTINE_MUSICAL_SYMBOLS = new UnicodeBlock("BYZANTINE_MUSICAL_SYMBOLS");
        public static final UnicodeBlock MUSICAL_SYMBOLS = new UnicodeBlock("MUSICAL_SYMBOLS");
        public static final UnicodeBlock TAI_XUAN_JING_SYMBOLS = new UnicodeBlock("TAI_XUAN_JING_SYMBOLS");
        public static final UnicodeBlock MATHEMATICAL_ALPHANUMERIC_SYMBOLS = new UnicodeBlock("MATHEMATICAL_ALPHANUMERIC_SYMBOLS");
        public static final UnicodeBlock CJK_UNIFIED_IDEOGRAPHS_EXTENSION_B = new UnicodeBlock("CJK_UNIFIED_IDEOGRAPHS_EXTENSION_B");
        public static final UnicodeBlock CJK_COMPATIBILITY_IDEOGRAPHS_SUPPLEMENT = new UnicodeBlock("CJK_COMPATIBILITY_IDEOGRAPHS_SUPPLEMENT");
        public static final UnicodeBlock TAGS = new UnicodeBlock("TAGS");
        public static final UnicodeBlock VARIATION_SELECTORS_SUPPLEMENT = new UnicodeBlock("VARIATION_SELECTORS_SUPPLEMENT");
        public static final UnicodeBlock SUPPLEMENTARY_PRIVATE_USE_AREA_A = new UnicodeBlock("SUPPLEMENTARY_PRIVATE_USE_AREA_A");
        public static final UnicodeBlock SUPPLEMENTARY_PRIVATE_USE_AREA_B = new UnicodeBlock("SUPPLEMENTARY_PRIVATE_USE_AREA_B");

        /** @deprecated both surrogate areas: HIGH_SURROGATES, HIGH_PRIVATE_USE_SURROGATES or LOW_SURROGATES */
        public static final UnicodeBlock SURROGATES_AREA = new UnicodeBlock("SURROGATES_AREA");

        /** The first code point of each block, ascending; a block ends where the next starts or a gap does. */
        private static final int[] STARTS = {
            0x0, 0x80, 0x100, 0x180, 0x250, 0x2B0, 0x300, 0x370, 0x400, 0x500, 0x530, 0x590, 0x600,
            0x700, 0x750, 0x780, 0x7C0, 0x900, 0x980, 0xA00, 0xA80, 0xB00, 0xB80, 0xC00, 0xC80,
            0xD00, 0xD80, 0xE00, 0xE80, 0xF00, 0x1000, 0x10A0, 0x1100, 0x1200, 0x1380, 0x13A0,
            0x1400, 0x1680, 0x16A0, 0x1700, 0x1720, 0x1740, 0x1760, 0x1780, 0x1800, 0x18B0, 0x1900,
            0x1950, 0x1980, 0x19E0, 0x1A00, 0x1D00, 0x1D80, 0x1E00, 0x1F00, 0x2000, 0x2070, 0x20A0,
            0x20D0, 0x2100, 0x2150, 0x2190, 0x2200, 0x2300, 0x2400, 0x2440, 0x2460, 0x2500, 0x2580,
            0x25A0, 0x2600, 0x2700, 0x27C0, 0x27F0, 0x2800, 0x2900, 0x2980, 0x2A00, 0x2B00, 0x2C00,
            0x2E80, 0x2F00, 0x2FE0, 0x2FF0, 0x3000, 0x3040, 0x30A0, 0x3100, 0x3130, 0x3190, 0x31A0,
            0x31C0, 0x31F0, 0x3200, 0x3300, 0x3400, 0x4DC0, 0x4E00, 0xA000, 0xA490, 0xA4D0, 0xAC00,
            0xD7B0, 0xD800, 0xDB80, 0xDC00, 0xE000, 0xF900, 0xFB00, 0xFB50, 0xFE00, 0xFE10, 0xFE20,
            0xFE30, 0xFE50, 0xFE70, 0xFF00, 0xFFF0, 0x10000, 0x10080, 0x10100, 0x10140, 0x10300,
            0x10330, 0x10350, 0x10380, 0x103A0, 0x10400, 0x10450, 0x10480, 0x104B0, 0x10800,
            0x10840, 0x1D000, 0x1D100, 0x1D200, 0x1D300, 0x1D360, 0x1D400, 0x1D800, 0x20000,
            0x2A6E0, 0x2F800, 0x2FA20, 0xE0000, 0xE0080, 0xE0100, 0xE01F0, 0xF0000, 0x100000,
        };

        /** The block of each entry of STARTS; null for a gap between blocks. */
        private static final UnicodeBlock[] BLOCKS = {
            BASIC_LATIN, LATIN_1_SUPPLEMENT, LATIN_EXTENDED_A, LATIN_EXTENDED_B, IPA_EXTENSIONS,
            SPACING_MODIFIER_LETTERS, COMBINING_DIACRITICAL_MARKS, GREEK, CYRILLIC,
            CYRILLIC_SUPPLEMENTARY, ARMENIAN, HEBREW, ARABIC, SYRIAC, null, THAANA, null,
            DEVANAGARI, BENGALI, GURMUKHI, GUJARATI, ORIYA, TAMIL, TELUGU, KANNADA, MALAYALAM,
            SINHALA, THAI, LAO, TIBETAN, MYANMAR, GEORGIAN, HANGUL_JAMO, ETHIOPIC, null, CHEROKEE,
            UNIFIED_CANADIAN_ABORIGINAL_SYLLABICS, OGHAM, RUNIC, TAGALOG, HANUNOO, BUHID, TAGBANWA,
            KHMER, MONGOLIAN, null, LIMBU, TAI_LE, null, KHMER_SYMBOLS, null, PHONETIC_EXTENSIONS,
            null, LATIN_EXTENDED_ADDITIONAL, GREEK_EXTENDED, GENERAL_PUNCTUATION,
            SUPERSCRIPTS_AND_SUBSCRIPTS, CURRENCY_SYMBOLS, COMBINING_MARKS_FOR_SYMBOLS,
            LETTERLIKE_SYMBOLS, NUMBER_FORMS, ARROWS, MATHEMATICAL_OPERATORS,
            MISCELLANEOUS_TECHNICAL, CONTROL_PICTURES, OPTICAL_CHARACTER_RECOGNITION,
            ENCLOSED_ALPHANUMERICS, BOX_DRAWING, BLOCK_ELEMENTS, GEOMETRIC_SHAPES,
            MISCELLANEOUS_SYMBOLS, DINGBATS, MISCELLANEOUS_MATHEMATICAL_SYMBOLS_A,
            SUPPLEMENTAL_ARROWS_A, BRAILLE_PATTERNS, SUPPLEMENTAL_ARROWS_B,
            MISCELLANEOUS_MATHEMATICAL_SYMBOLS_B, SUPPLEMENTAL_MATHEMATICAL_OPERATORS,
            MISCELLANEOUS_SYMBOLS_AND_ARROWS, null, CJK_RADICALS_SUPPLEMENT, KANGXI_RADICALS, null,
            IDEOGRAPHIC_DESCRIPTION_CHARACTERS, CJK_SYMBOLS_AND_PUNCTUATION, HIRAGANA, KATAKANA,
            BOPOMOFO, HANGUL_COMPATIBILITY_JAMO, KANBUN, BOPOMOFO_EXTENDED, null,
            KATAKANA_PHONETIC_EXTENSIONS, ENCLOSED_CJK_LETTERS_AND_MONTHS, CJK_COMPATIBILITY,
            CJK_UNIFIED_IDEOGRAPHS_EXTENSION_A, YIJING_HEXAGRAM_SYMBOLS, CJK_UNIFIED_IDEOGRAPHS,
            YI_SYLLABLES, YI_RADICALS, null, HANGUL_SYLLABLES, null, HIGH_SURROGATES,
            HIGH_PRIVATE_USE_SURROGATES, LOW_SURROGATES, PRIVATE_USE_AREA,
            CJK_COMPATIBILITY_IDEOGRAPHS, ALPHABETIC_PRESENTATION_FORMS,
            ARABIC_PRESENTATION_FORMS_A, VARIATION_SELECTORS, null, COMBINING_HALF_MARKS,
            CJK_COMPATIBILITY_FORMS, SMALL_FORM_VARIANTS, ARABIC_PRESENTATION_FORMS_B,
            HALFWIDTH_AND_FULLWIDTH_FORMS, SPECIALS, LINEAR_B_SYLLABARY, LINEAR_B_IDEOGRAMS,
            AEGEAN_NUMBERS, null, OLD_ITALIC, GOTHIC, null, UGARITIC, null, DESERET, SHAVIAN,
            OSMANYA, null, CYPRIOT_SYLLABARY, null, BYZANTINE_MUSICAL_SYMBOLS, MUSICAL_SYMBOLS,
            null, TAI_XUAN_JING_SYMBOLS, null, MATHEMATICAL_ALPHANUMERIC_SYMBOLS, null,
            CJK_UNIFIED_IDEOGRAPHS_EXTENSION_B, null, CJK_COMPATIBILITY_IDEOGRAPHS_SUPPLEMENT, null,
            TAGS, null, VARIATION_SELECTORS_SUPPLEMENT, null, SUPPLEMENTARY_PRIVATE_USE_AREA_A,
            SUPPLEMENTARY_PRIVATE_USE_AREA_B,
        };

        /** The Unicode names of the blocks, in the order of their constants; other names are aliases. */
        private static final String[] NAMES = {
            "Basic Latin", "Latin-1 Supplement", "Latin Extended-A", "Latin Extended-B",
            "IPA Extensions", "Spacing Modifier Letters", "Combining Diacritical Marks",
            "Greek and Coptic", "Cyrillic", "Cyrillic Supplementary", "Armenian", "Hebrew",
            "Arabic", "Syriac", "Thaana", "Devanagari", "Bengali", "Gurmukhi", "Gujarati", "Oriya",
            "Tamil", "Telugu", "Kannada", "Malayalam", "Sinhala", "Thai", "Lao", "Tibetan",
            "Myanmar", "Georgian", "Hangul Jamo", "Ethiopic", "Cherokee",
            "Unified Canadian Aboriginal Syllabics", "Ogham", "Runic", "Tagalog", "Hanunoo",
            "Buhid", "Tagbanwa", "Khmer", "Mongolian", "Limbu", "Tai Le", "Khmer Symbols",
            "Phonetic Extensions", "Latin Extended Additional", "Greek Extended",
            "General Punctuation", "Superscripts and Subscripts", "Currency Symbols",
            "Combining Diacritical Marks for Symbols", "Letterlike Symbols", "Number Forms",
            "Arrows", "Mathematical Operators", "Miscellaneous Technical", "Control Pictures",
            "Optical Character Recognition", "Enclosed Alphanumerics", "Box Drawing",
            "Block Elements", "Geometric Shapes", "Miscellaneous Symbols", "Dingbats",
            "Miscellaneous Mathematical Symbols-A", "Supplemental Arrows-A", "Braille Patterns",
            "Supplemental Arrows-B", "Miscellaneous Mathematical Symbols-B",
            "Supplemental Mathematical Operators", "Miscellaneous Symbols and Arrows",
            "CJK Radicals Supplement", "Kangxi Radicals", "Ideographic Description Characters",
            "CJK Symbols and Punctuation", "Hiragana", "Katakana", "Bopomofo",
            "Hangul Compatibility Jamo", "Kanbun", "Bopomofo Extended",
            "Katakana Phonetic Extensions", "Enclosed CJK Letters and Months", "CJK Compatibility",
            "CJK Unified Ideographs Extension A", "Yijing Hexagram Symbols",
            "CJK Unified Ideographs", "Yi Syllables", "Yi Radicals", "Hangul Syllables",
            "High Surrogates", "High Private Use Surrogates", "Low Surrogates", "Private Use Area",
            "CJK Compatibility Ideographs", "Alphabetic Presentation Forms",
            "Arabic Presentation Forms-A", "Variation Selectors", "Combining Half Marks",
            "CJK Compatibility Forms", "Small Form Variants", "Arabic Presentation Forms-B",
            "Halfwidth and Fullwidth Forms", "Specials", "Linear B Syllabary", "Linear B Ideograms",
            "Aegean Numbers", "Old Italic", "Gothic", "Ugaritic", "Deseret", "Shavian", "Osmanya",
            "Cypriot Syllabary", "Byzantine Musical Symbols", "Musical Symbols",
            "Tai Xuan Jing Symbols", "Mathematical Alphanumeric Symbols",
            "CJK Unified Ideographs Extension B", "CJK Compatibility Ideographs Supplement", "Tags",
            "Variation Selectors Supplement", "Supplementary Private Use Area-A",
            "Supplementary Private Use Area-B",
        };

        private UnicodeBlock(String name) {
            super(name);
        }

        public static UnicodeBlock of(char c) {
            return of((int) c);
        }

        /** IllegalArgumentException for a value that is no code point. */
        public static UnicodeBlock of(int codePoint) {
            if (!isValidCodePoint(codePoint)) {
                throw new IllegalArgumentException();
            }
            int low = 0;
            int high = STARTS.length - 1;
            while (low < high) {
                int middle = (low + high + 1) >>> 1;
                if (STARTS[middle] <= codePoint) {
                    low = middle;
                } else {
                    high = middle - 1;
                }
            }
            return BLOCKS[low];
        }

        /** NullPointerException for null, IllegalArgumentException for a name of no block. */
        public static UnicodeBlock forName(String blockName) {
            UnicodeBlock block;
            synchronized (UnicodeBlock.class) {
                if (byName == null) {
                    byName = namesTable();
                }
                block = byName.get(blockName.toLowerCase(java.util.Locale.US));
            }
            if (block == null) {
                throw new IllegalArgumentException();
            }
            return block;
        }

        private static java.util.HashMap<String, UnicodeBlock> namesTable() {
            java.util.HashMap<String, UnicodeBlock> table = new java.util.HashMap<String, UnicodeBlock>();
            UnicodeBlock[] blocks = new UnicodeBlock[NAMES.length];
            for (int i = 0, n = 0; i < BLOCKS.length; i++) {
                if (BLOCKS[i] != null) {
                    blocks[n++] = BLOCKS[i];
                }
            }
            for (int i = 0; i < blocks.length; i++) {
                String unicode = NAMES[i].toLowerCase(java.util.Locale.US);
                table.put(unicode, blocks[i]);
                table.put(unicode.replace(" ", ""), blocks[i]);
                table.put(blocks[i].toString().toLowerCase(java.util.Locale.US), blocks[i]);
            }
            table.put("surrogates_area", SURROGATES_AREA);
            table.put("greek", GREEK);
            table.put("combining marks for symbols", COMBINING_MARKS_FOR_SYMBOLS);
            table.put("combiningmarksforsymbols", COMBINING_MARKS_FOR_SYMBOLS);
            return table;
        }
    }
}
