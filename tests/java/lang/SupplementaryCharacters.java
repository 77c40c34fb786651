// Character's code-point forms above the basic plane: each property of a table of supplementary
// code points (digits, letters with and without case, numbers, marks, format chars, symbols,
// private use, unassigned and non-characters), digit by radix, and values that are no code
// point. The code points chosen have kept their properties since they were assigned, so the
// answers hold for every Unicode version that has them.
public class SupplementaryCharacters {
    static final int[] POINTS = {
        0x1D7CE, 0x1D7D7, 0x1D7FF, 0x104A0, 0x104A9, 0x11066, 0x1E950, // decimal digits
        0x10400, 0x10428, 0x1044F, 0x118A0, 0x118C0, 0x1E900, 0x1E922, // letters with case
        0x1D400, 0x1D41A, 0x20000, 0x2A6D6, 0x10800, 0x10900, 0x1E800, // letters without case
        0x10107, 0x10133, 0x10155, 0x10140, 0x12400, 0x1D360, 0x1F100, 0x10E60, // numbers
        0x16B5F, 0x16B61, // a value that fits an int and one that does not
        0x1D165, 0x1D167, 0xE0100, // marks
        0x1D173, 0xE0001, 0xE0041, // format chars
        0x1D6C1, 0x1D6DB, 0x1E2FF, 0x1F600, 0x10A50, // symbols and punctuation
        0xF0000, 0x10FFFD, // private use
        0x1FFFF, 0x10FFFE, 0x10FFFF, 0x50000, 0xE0080, // non-characters and unassigned
        0x110000, -1, Integer.MIN_VALUE, // no code points
        '7', 'A', 0x00E9, 0x0661, // the basic plane through the same forms
    };

    public static void main(String[] args) {
        for (int p : POINTS) {
            System.out.println(hex(p) + " type " + Character.getType(p) + " defined " + Character.isDefined(p)
                    + " digit " + Character.isDigit(p) + " letter " + Character.isLetter(p) + " letterOrDigit "
                    + Character.isLetterOrDigit(p) + " numeric " + Character.getNumericValue(p) + " direction "
                    + Character.getDirectionality(p) + " mirrored " + Character.isMirrored(p));
            System.out.println("  upper " + Character.isUpperCase(p) + " lower " + Character.isLowerCase(p) + " title "
                    + Character.isTitleCase(p) + " toUpper " + hex(Character.toUpperCase(p)) + " toLower "
                    + hex(Character.toLowerCase(p)) + " toTitle " + hex(Character.toTitleCase(p)));
            System.out.println("  space " + Character.isSpaceChar(p) + " whitespace " + Character.isWhitespace(p)
                    + " control " + Character.isISOControl(p) + " ignorable " + Character.isIdentifierIgnorable(p)
                    + " javaStart " + Character.isJavaIdentifierStart(p) + " javaPart "
                    + Character.isJavaIdentifierPart(p) + " unicodeStart " + Character.isUnicodeIdentifierStart(p)
                    + " unicodePart " + Character.isUnicodeIdentifierPart(p));
            StringBuilder digits = new StringBuilder("  digit");
            for (int radix : new int[] {1, 2, 8, 10, 16, 36, 37}) {
                digits.append(' ').append(Character.digit(p, radix));
            }
            System.out.println(digits);
        }
        // A run of digits: every value from its first code point on.
        StringBuilder run = new StringBuilder("bold digits");
        for (int p = 0x1D7CE; p <= 0x1D7D7; p++) {
            run.append(' ').append(Character.digit(p, 10));
        }
        System.out.println(run);
        // Case round trips over the Deseret letters.
        int trips = 0;
        for (int p = 0x10400; p <= 0x10427; p++) {
            if (Character.toUpperCase(Character.toLowerCase(p)) == p && Character.toLowerCase(p) == p + 40) {
                trips++;
            }
        }
        System.out.println("Deseret round trips " + trips);
        String s = new String(Character.toChars(0x1D7D9)) + "x";
        System.out.println("digit in a string " + Character.digit(s.codePointAt(0), 10) + " "
                + Character.isDigit(s.codePointAt(0)));
    }

    static String hex(int p) {
        return p < 0 ? Integer.toString(p) : Integer.toHexString(p);
    }
}
