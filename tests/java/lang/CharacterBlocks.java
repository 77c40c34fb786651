// Character: Unicode blocks by code point and by name, subsets, the code-point forms of the
// character properties, the deprecated tests and the code-point walks over char arrays and
// sequences. (Blocks are Unicode 4.0's: only code points inside those blocks are asked, since
// later versions fill the gaps between them.)
public class CharacterBlocks {
    static class Named extends Character.Subset {
        Named(String name) {
            super(name);
        }
    }

    public static void main(String[] args) {
        blocks();
        names();
        subsets();
        properties();
        walks();
    }

    static void blocks() {
        int[] points = {0, 0x7F, 0x80, 0xE9, 0x100, 0x250, 0x3A9, 0x3FF, 0x400, 0x52F, 0x5D0, 0x627, 0x905, 0xE01,
            0x10D0, 0x1100, 0x13A0, 0x1E00, 0x1F00, 0x2014, 0x20AC, 0x20D0, 0x2122, 0x2190, 0x2200, 0x2500,
            0x2603, 0x2700, 0x27C0, 0x2800, 0x2B00, 0x3000, 0x3042, 0x30A2, 0x4E00, 0x9FFF, 0xAC00, 0xD800,
            0xDB80, 0xDC00, 0xE000, 0xF900, 0xFB01, 0xFE70, 0xFF21, 0xFFFD, 0xFFFF, 0x10000, 0x10400,
            0x1D11E, 0x1D400, 0x20000, 0x2F800, 0xE0001, 0xF0000, 0x10FFFF};
        for (int p : points) {
            System.out.println(Integer.toHexString(p) + " " + Character.UnicodeBlock.of(p));
        }
        System.out.println("char form " + Character.UnicodeBlock.of('\u00e9'));
        int[] bad = {-1, 0x110000, Integer.MIN_VALUE};
        for (int p : bad) {
            try {
                Character.UnicodeBlock.of(p);
            } catch (IllegalArgumentException e) {
                System.out.println(Integer.toHexString(p) + " IllegalArgumentException");
            }
        }
    }

    static void names() {
        String[] names = {"Basic Latin", "BasicLatin", "BASIC_LATIN", "basic latin", "bAsIc_LaTiN",
            "Latin-1 Supplement", "Latin-1Supplement", "LATIN_1_SUPPLEMENT", "Greek and Coptic", "GREEK", "Greek",
            "Cyrillic Supplementary", "CYRILLIC_SUPPLEMENTARY", "Combining Diacritical Marks for Symbols",
            "COMBINING_MARKS_FOR_SYMBOLS", "CJK Unified Ideographs Extension B", "Supplementary Private Use Area-B",
            "HIGH_PRIVATE_USE_SURROGATES", "Halfwidth and Fullwidth Forms", "Basic_Latin", "Basic  Latin",
            "No Such Block", ""};
        for (String name : names) {
            try {
                System.out.println("'" + name + "' " + Character.UnicodeBlock.forName(name));
            } catch (IllegalArgumentException e) {
                System.out.println("'" + name + "' IllegalArgumentException");
            }
        }
        try {
            Character.UnicodeBlock.forName(null);
        } catch (NullPointerException e) {
            System.out.println("null NullPointerException");
        }
        System.out.println("same object " + (Character.UnicodeBlock.forName("Thai") == Character.UnicodeBlock.THAI));
    }

    static void subsets() {
        Named a = new Named("letters");
        Named b = new Named("letters");
        System.out.println(a + " " + a.equals(b) + " " + a.equals(a) + " " + (a.hashCode() == a.hashCode()));
        try {
            new Named(null);
        } catch (NullPointerException e) {
            System.out.println("null name NullPointerException");
        }
        Character.Subset block = Character.UnicodeBlock.ARROWS;
        System.out.println("a block is a subset: " + block);
    }

    static void properties() {
        int[] points = {'A', 'z', '5', '_', '$', ' ', '\t', 0x7F, 0x85, 0xAD, 0x1C5, 0x2029, 0x202E, 0x0661, 0x00BD,
            '(', 0x05D0, 0x200B, 0xE000, 0xF0000, -5};
        for (int p : points) {
            System.out.println(Integer.toHexString(p) + " defined " + Character.isDefined(p) + " control "
                    + Character.isISOControl(p) + " ignorable " + Character.isIdentifierIgnorable(p) + " javaStart "
                    + Character.isJavaIdentifierStart(p) + " javaPart " + Character.isJavaIdentifierPart(p)
                    + " unicodeStart " + Character.isUnicodeIdentifierStart(p) + " unicodePart "
                    + Character.isUnicodeIdentifierPart(p) + " mirrored " + Character.isMirrored(p) + " title "
                    + Character.isTitleCase(p) + " toTitle " + Integer.toHexString(Character.toTitleCase(p))
                    + " numeric " + Character.getNumericValue(p) + " direction " + Character.getDirectionality(p));
        }
        char[] chars = {' ', '\t', '\n', '\f', '\r', 0x0B, 0xA0, 'x', '$', '7'};
        for (char c : chars) {
            System.out.println(Integer.toHexString(c) + " space " + Character.isSpace(c) + " javaLetter "
                    + Character.isJavaLetter(c) + " javaLetterOrDigit " + Character.isJavaLetterOrDigit(c));
        }
        System.out.println("OTHER_SYMBOL " + Character.OTHER_SYMBOL + " " + Character.getType('\u00a9'));
        byte[] directions = {Character.DIRECTIONALITY_UNDEFINED, Character.DIRECTIONALITY_LEFT_TO_RIGHT,
            Character.DIRECTIONALITY_RIGHT_TO_LEFT, Character.DIRECTIONALITY_RIGHT_TO_LEFT_ARABIC,
            Character.DIRECTIONALITY_EUROPEAN_NUMBER, Character.DIRECTIONALITY_EUROPEAN_NUMBER_SEPARATOR,
            Character.DIRECTIONALITY_EUROPEAN_NUMBER_TERMINATOR, Character.DIRECTIONALITY_ARABIC_NUMBER,
            Character.DIRECTIONALITY_COMMON_NUMBER_SEPARATOR, Character.DIRECTIONALITY_NONSPACING_MARK,
            Character.DIRECTIONALITY_BOUNDARY_NEUTRAL, Character.DIRECTIONALITY_PARAGRAPH_SEPARATOR,
            Character.DIRECTIONALITY_SEGMENT_SEPARATOR, Character.DIRECTIONALITY_WHITESPACE,
            Character.DIRECTIONALITY_OTHER_NEUTRALS, Character.DIRECTIONALITY_LEFT_TO_RIGHT_EMBEDDING,
            Character.DIRECTIONALITY_LEFT_TO_RIGHT_OVERRIDE, Character.DIRECTIONALITY_RIGHT_TO_LEFT_EMBEDDING,
            Character.DIRECTIONALITY_RIGHT_TO_LEFT_OVERRIDE, Character.DIRECTIONALITY_POP_DIRECTIONAL_FORMAT};
        StringBuilder b = new StringBuilder("directions");
        for (byte d : directions) {
            b.append(' ').append(d);
        }
        System.out.println(b);
    }

    static void walks() {
        char[] text = {'a', '\uD801', '\uDC00', 'b', '\uDC00', '\uD801'};
        String s = new String(text);
        System.out.println("count " + Character.codePointCount(text, 0, text.length) + " "
                + Character.codePointCount(text, 1, 1) + " " + Character.codePointCount(s, 0, s.length()));
        for (int i = 1; i <= text.length; i++) {
            System.out.println("before " + i + " " + Integer.toHexString(Character.codePointBefore(text, i)) + " from 2 "
                    + (i > 2 ? Integer.toHexString(Character.codePointBefore(text, i, 2)) : "-"));
        }
        int[][] offsets = {{0, 1}, {0, 2}, {0, 5}, {3, -1}, {3, -2}, {6, -5}, {1, 0}, {2, 1}};
        for (int[] o : offsets) {
            System.out.println("offset " + o[0] + " by " + o[1] + ": " + Character.offsetByCodePoints(s, o[0], o[1])
                    + " " + Character.offsetByCodePoints(text, 0, text.length, o[0], o[1]));
        }
        System.out.println("within 1..4: " + Character.offsetByCodePoints(text, 1, 3, 1, 1) + " "
                + Character.offsetByCodePoints(text, 1, 3, 4, -2));
        Object[][] failures = {{"offset past the end", new int[] {0, 6}}, {"offset before the start", new int[] {2, -3}},
            {"index outside", new int[] {7, 0}}};
        for (Object[] f : failures) {
            int[] o = (int[]) f[1];
            try {
                Character.offsetByCodePoints(s, o[0], o[1]);
                System.out.println(f[0] + " no exception");
            } catch (IndexOutOfBoundsException e) {
                System.out.println(f[0] + " IndexOutOfBoundsException");
            }
        }
        String[] bad = {"before at start", "before past end", "count past end"};
        for (String what : bad) {
            try {
                if (what.equals("before at start")) {
                    Character.codePointBefore(text, 2, 2);
                } else if (what.equals("before past end")) {
                    Character.codePointBefore(text, 7);
                } else {
                    Character.codePointCount(text, 4, 3);
                }
                System.out.println(what + " no exception");
            } catch (IndexOutOfBoundsException e) {
                System.out.println(what + " IndexOutOfBoundsException");
            }
        }
    }
}
