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

    // Code point forms: the VM's tables answer the basic plane (codePoint >>> 16 == 0, one test
    // on the common path), CharacterPlanes the others.
    private static boolean isSupplementary(int codePoint) {
        return codePoint >= MIN_SUPPLEMENTARY_CODE_POINT && codePoint <= MAX_CODE_POINT;
    }

    public static boolean isDigit(int codePoint) {
        return codePoint >>> 16 == 0 ? isDigit((char) codePoint) : getType(codePoint) == DECIMAL_DIGIT_NUMBER;
    }

    public static boolean isLetter(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return isLetter((char) codePoint);
        }
        int type = getType(codePoint);
        return type >= UPPERCASE_LETTER && type <= OTHER_LETTER;
    }

    public static boolean isLetterOrDigit(int codePoint) {
        return isLetter(codePoint) || isDigit(codePoint);
    }

    /** Above the basic plane: the space separators; there are no controls there. */
    public static boolean isWhitespace(int codePoint) {
        return codePoint >>> 16 == 0 ? isWhitespace((char) codePoint) : isSpaceChar(codePoint);
    }

    public static boolean isSpaceChar(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return isSpaceChar((char) codePoint);
        }
        int type = getType(codePoint);
        return type >= SPACE_SEPARATOR && type <= PARAGRAPH_SEPARATOR;
    }

    public static boolean isUpperCase(int codePoint) {
        return codePoint >>> 16 == 0 ? isUpperCase((char) codePoint) : getType(codePoint) == UPPERCASE_LETTER;
    }

    public static boolean isLowerCase(int codePoint) {
        return codePoint >>> 16 == 0 ? isLowerCase((char) codePoint) : getType(codePoint) == LOWERCASE_LETTER;
    }

    public static boolean isTitleCase(int codePoint) {
        return codePoint >>> 16 == 0 ? isTitleCase((char) codePoint) : getType(codePoint) == TITLECASE_LETTER;
    }

    public static int toUpperCase(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return toUpperCase((char) codePoint);
        }
        return isSupplementary(codePoint) ? CharacterPlanes.toUpperCase(codePoint) : codePoint;
    }

    public static int toLowerCase(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return toLowerCase((char) codePoint);
        }
        return isSupplementary(codePoint) ? CharacterPlanes.toLowerCase(codePoint) : codePoint;
    }

    /** Above the basic plane no letter has a title case of its own: it is the upper case. */
    public static int toTitleCase(int codePoint) {
        return codePoint >>> 16 == 0 ? toTitleCase((char) codePoint) : toUpperCase(codePoint);
    }

    /** Above the basic plane only the decimal digits have a digit value. */
    public static int digit(int codePoint, int radix) {
        if (codePoint >>> 16 == 0) {
            return digit((char) codePoint, radix);
        }
        if (radix < MIN_RADIX || radix > MAX_RADIX || !isSupplementary(codePoint)) {
            return -1;
        }
        int value = CharacterPlanes.digitValue(codePoint);
        return value < radix ? value : -1;
    }

    public static int getNumericValue(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return getNumericValue((char) codePoint);
        }
        return isSupplementary(codePoint) ? CharacterPlanes.numericValue(codePoint) : -1;
    }

    /** UNASSIGNED for a value that is no code point. */
    public static int getType(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return getType((char) codePoint);
        }
        return isSupplementary(codePoint) ? CharacterPlanes.type(codePoint) : UNASSIGNED;
    }

    public static boolean isDefined(int codePoint) {
        return codePoint >>> 16 == 0 ? isDefined((char) codePoint) : getType(codePoint) != UNASSIGNED;
    }

    public static boolean isISOControl(int codePoint) {
        return (codePoint >= 0 && codePoint <= 0x1F) || (codePoint >= 0x7F && codePoint <= 0x9F);
    }

    /** Above the basic plane: the format chars. */
    public static boolean isIdentifierIgnorable(int codePoint) {
        return codePoint >>> 16 == 0 ? isIdentifierIgnorable((char) codePoint) : getType(codePoint) == FORMAT;
    }

    public static boolean isJavaIdentifierStart(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return isJavaIdentifierStart((char) codePoint);
        }
        int type = getType(codePoint);
        return isLetterType(type) || type == LETTER_NUMBER || type == CURRENCY_SYMBOL || type == CONNECTOR_PUNCTUATION;
    }

    public static boolean isJavaIdentifierPart(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return isJavaIdentifierPart((char) codePoint);
        }
        int type = getType(codePoint);
        return isLetterType(type) || type == LETTER_NUMBER || type == CURRENCY_SYMBOL || type == CONNECTOR_PUNCTUATION
                || isPartType(type);
    }

    public static boolean isUnicodeIdentifierStart(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return isUnicodeIdentifierStart((char) codePoint);
        }
        int type = getType(codePoint);
        return isLetterType(type) || type == LETTER_NUMBER;
    }

    public static boolean isUnicodeIdentifierPart(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return isUnicodeIdentifierPart((char) codePoint);
        }
        int type = getType(codePoint);
        return isLetterType(type) || type == LETTER_NUMBER || type == CONNECTOR_PUNCTUATION || isPartType(type);
    }

    private static boolean isLetterType(int type) {
        return type >= UPPERCASE_LETTER && type <= OTHER_LETTER;
    }

    /** Digits, combining marks and the ignorable format chars: identifier parts but no starts. */
    private static boolean isPartType(int type) {
        return type == DECIMAL_DIGIT_NUMBER || type == NON_SPACING_MARK || type == COMBINING_SPACING_MARK
                || type == FORMAT;
    }

    public static boolean isMirrored(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return isMirrored((char) codePoint);
        }
        return isSupplementary(codePoint) && CharacterPlanes.isMirrored(codePoint);
    }

    /** DIRECTIONALITY_UNDEFINED for an unassigned code point or a value that is no code point. */
    public static byte getDirectionality(int codePoint) {
        if (codePoint >>> 16 == 0) {
            return getDirectionality((char) codePoint);
        }
        return isSupplementary(codePoint) ? (byte) CharacterPlanes.directionality(codePoint) : DIRECTIONALITY_UNDEFINED;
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

        /** The block of each entry of UnicodeBlockData.STARTS, null for a gap; made on first use. */
        private static UnicodeBlock[] blocks;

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
            int[] starts = UnicodeBlockData.STARTS;
            int low = 0;
            int high = starts.length - 1;
            while (low < high) {
                int middle = (low + high + 1) >>> 1;
                if (starts[middle] <= codePoint) {
                    low = middle;
                } else {
                    high = middle - 1;
                }
            }
            return blocks()[low];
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

        private static synchronized UnicodeBlock[] blocks() {
            if (blocks == null) {
                blocks = UnicodeBlockData.blocks();
            }
            return blocks;
        }

        /** NAMES pairs with the blocks of UnicodeBlockData in their order, which is the constants'. */
        private static java.util.HashMap<String, UnicodeBlock> namesTable() {
            java.util.HashMap<String, UnicodeBlock> table = new java.util.HashMap<String, UnicodeBlock>();
            UnicodeBlock[] blocks = new UnicodeBlock[NAMES.length];
            UnicodeBlock[] all = blocks();
            for (int i = 0, n = 0; i < all.length; i++) {
                if (all[i] != null) {
                    blocks[n++] = all[i];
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
