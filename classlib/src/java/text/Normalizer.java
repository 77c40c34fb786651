package java.text;

/** Unicode normalization to the four forms of Unicode Standard Annex #15. */
public final class Normalizer {
    private Normalizer() {}

    /** The normalization forms. */
    public static enum Form {
        NFD, NFC, NFKD, NFKC
    }

    public static String normalize(CharSequence src, Form form) {
        if (src == null || form == null) {
            throw new NullPointerException();
        }
        boolean compat = form == Form.NFKD || form == Form.NFKC;
        String d = NormalizerTables.decomposeAll(src, compat);
        if (form == Form.NFC || form == Form.NFKC) {
            return NormalizerTables.composeAll(d);
        }
        return d;
    }

    public static boolean isNormalized(CharSequence src, Form form) {
        if (src == null || form == null) {
            throw new NullPointerException();
        }
        String s = src.toString();
        return normalize(s, form).equals(s);
    }
}
