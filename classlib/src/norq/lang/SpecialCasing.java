/*
 * The case mappings of String that are not one char to one char: the full upper-case forms
 * that expand (German sharp s to "SS", ligatures, Greek with iota subscript, ...), the lower
 * case of capital I with dot above outside Turkish, and the final form of Greek sigma. Only
 * strings holding such a char come here; the rest map char by char.
 */
package norq.lang;

public final class SpecialCasing {
    /** The unconditional multi-char upper cases of the Unicode data: key, length, expansion; keys ascend. */
    private static final String UPPER = "\u00DF\u0002\u0053\u0053\u0149\u0002\u02BC\u004E\u01F0\u0002\u004A\u030C"
            + "\u0390\u0003\u0399\u0308\u0301\u03B0\u0003\u03A5\u0308\u0301\u0587\u0002\u0535\u0552"
            + "\u1E96\u0002\u0048\u0331\u1E97\u0002\u0054\u0308\u1E98\u0002\u0057\u030A"
            + "\u1E99\u0002\u0059\u030A\u1E9A\u0002\u0041\u02BE\u1F50\u0002\u03A5\u0313"
            + "\u1F52\u0003\u03A5\u0313\u0300\u1F54\u0003\u03A5\u0313\u0301\u1F56\u0003\u03A5\u0313\u0342"
            + "\u1F80\u0002\u1F08\u0399\u1F81\u0002\u1F09\u0399\u1F82\u0002\u1F0A\u0399"
            + "\u1F83\u0002\u1F0B\u0399\u1F84\u0002\u1F0C\u0399\u1F85\u0002\u1F0D\u0399"
            + "\u1F86\u0002\u1F0E\u0399\u1F87\u0002\u1F0F\u0399\u1F88\u0002\u1F08\u0399"
            + "\u1F89\u0002\u1F09\u0399\u1F8A\u0002\u1F0A\u0399\u1F8B\u0002\u1F0B\u0399"
            + "\u1F8C\u0002\u1F0C\u0399\u1F8D\u0002\u1F0D\u0399\u1F8E\u0002\u1F0E\u0399"
            + "\u1F8F\u0002\u1F0F\u0399\u1F90\u0002\u1F28\u0399\u1F91\u0002\u1F29\u0399"
            + "\u1F92\u0002\u1F2A\u0399\u1F93\u0002\u1F2B\u0399\u1F94\u0002\u1F2C\u0399"
            + "\u1F95\u0002\u1F2D\u0399\u1F96\u0002\u1F2E\u0399\u1F97\u0002\u1F2F\u0399"
            + "\u1F98\u0002\u1F28\u0399\u1F99\u0002\u1F29\u0399\u1F9A\u0002\u1F2A\u0399"
            + "\u1F9B\u0002\u1F2B\u0399\u1F9C\u0002\u1F2C\u0399\u1F9D\u0002\u1F2D\u0399"
            + "\u1F9E\u0002\u1F2E\u0399\u1F9F\u0002\u1F2F\u0399\u1FA0\u0002\u1F68\u0399"
            + "\u1FA1\u0002\u1F69\u0399\u1FA2\u0002\u1F6A\u0399\u1FA3\u0002\u1F6B\u0399"
            + "\u1FA4\u0002\u1F6C\u0399\u1FA5\u0002\u1F6D\u0399\u1FA6\u0002\u1F6E\u0399"
            + "\u1FA7\u0002\u1F6F\u0399\u1FA8\u0002\u1F68\u0399\u1FA9\u0002\u1F69\u0399"
            + "\u1FAA\u0002\u1F6A\u0399\u1FAB\u0002\u1F6B\u0399\u1FAC\u0002\u1F6C\u0399"
            + "\u1FAD\u0002\u1F6D\u0399\u1FAE\u0002\u1F6E\u0399\u1FAF\u0002\u1F6F\u0399"
            + "\u1FB2\u0002\u1FBA\u0399\u1FB3\u0002\u0391\u0399\u1FB4\u0002\u0386\u0399"
            + "\u1FB6\u0002\u0391\u0342\u1FB7\u0003\u0391\u0342\u0399\u1FBC\u0002\u0391\u0399"
            + "\u1FC2\u0002\u1FCA\u0399\u1FC3\u0002\u0397\u0399\u1FC4\u0002\u0389\u0399"
            + "\u1FC6\u0002\u0397\u0342\u1FC7\u0003\u0397\u0342\u0399\u1FCC\u0002\u0397\u0399"
            + "\u1FD2\u0003\u0399\u0308\u0300\u1FD3\u0003\u0399\u0308\u0301\u1FD6\u0002\u0399\u0342"
            + "\u1FD7\u0003\u0399\u0308\u0342\u1FE2\u0003\u03A5\u0308\u0300\u1FE3\u0003\u03A5\u0308\u0301"
            + "\u1FE4\u0002\u03A1\u0313\u1FE6\u0002\u03A5\u0342\u1FE7\u0003\u03A5\u0308\u0342"
            + "\u1FF2\u0002\u1FFA\u0399\u1FF3\u0002\u03A9\u0399\u1FF4\u0002\u038F\u0399"
            + "\u1FF6\u0002\u03A9\u0342\u1FF7\u0003\u03A9\u0342\u0399\u1FFC\u0002\u03A9\u0399"
            + "\uFB00\u0002\u0046\u0046\uFB01\u0002\u0046\u0049\uFB02\u0002\u0046\u004C"
            + "\uFB03\u0003\u0046\u0046\u0049\uFB04\u0003\u0046\u0046\u004C\uFB05\u0002\u0053\u0054"
            + "\uFB06\u0002\u0053\u0054\uFB13\u0002\u0544\u0546\uFB14\u0002\u0544\u0535"
            + "\uFB15\u0002\u0544\u053B\uFB16\u0002\u054E\u0546\uFB17\u0002\u0544\u053D";

    private SpecialCasing() {
    }

    /** The expansion of the char's upper case, or null when it maps to one char. */
    private static String upper(char c) {
        if (c < '\u00DF') {
            return null;
        }
        for (int i = 0; i < UPPER.length();) {
            char key = UPPER.charAt(i);
            int length = UPPER.charAt(i + 1);
            if (key == c) {
                return UPPER.substring(i + 2, i + 2 + length);
            }
            if (key > c) {
                return null;
            }
            i += 2 + length;
        }
        return null;
    }

    /** Whether some char of text upper-cases to more than one char. */
    public static boolean expandsUpper(String text) {
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c >= '\u00DF' && upper(c) != null) {
                return true;
            }
        }
        return false;
    }

    /** The full upper case of text whose simple upper case is simple. */
    public static String toUpper(String text, String simple) {
        StringBuilder result = new StringBuilder(text.length() + 8);
        for (int i = 0; i < text.length(); i++) {
            String expansion = upper(text.charAt(i));
            if (expansion != null) {
                result.append(expansion);
            } else {
                result.append(simple.charAt(i));
            }
        }
        return result.toString();
    }

    /** Whether lower-casing text needs more than the char-by-char mapping. */
    public static boolean specialLower(String text, boolean turkic) {
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '\u03A3' || (c == '\u0130' && !turkic)) {
                return true;
            }
        }
        return false;
    }

    /**
     * The full lower case of text, simple being its char-by-char lower case: capital I with
     * dot above becomes "i" and a combining dot (outside Turkish), and a capital sigma that
     * ends a word (a cased letter before it, none after it, case-ignorable chars skipped)
     * becomes the final sigma.
     */
    public static String toLower(String text, String simple, boolean turkic) {
        StringBuilder result = new StringBuilder(text.length() + 4);
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '\u0130' && !turkic) {
                result.append("i\u0307");
            } else if (c == '\u03A3' && isFinal(text, i)) {
                result.append('\u03C2');
            } else {
                result.append(simple.charAt(i));
            }
        }
        return result.toString();
    }

    private static boolean isFinal(String text, int at) {
        int before = at - 1;
        while (before >= 0 && isCaseIgnorable(text.charAt(before))) {
            before--;
        }
        if (before < 0 || !isCased(text.charAt(before))) {
            return false;
        }
        int after = at + 1;
        while (after < text.length() && isCaseIgnorable(text.charAt(after))) {
            after++;
        }
        return after >= text.length() || !isCased(text.charAt(after));
    }

    private static boolean isCased(char c) {
        return Character.isUpperCase(c) || Character.isLowerCase(c) || Character.isTitleCase(c);
    }

    private static boolean isCaseIgnorable(char c) {
        int type = Character.getType(c);
        return type == Character.NON_SPACING_MARK || type == Character.ENCLOSING_MARK
                || type == Character.FORMAT || type == Character.MODIFIER_LETTER
                || type == Character.MODIFIER_SYMBOL || c == '\'' || c == '.' || c == ':'
                || c == '\u00AD' || c == '\u2019';
    }
}
