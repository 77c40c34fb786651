package java.text;

/**
 * A collator driven by a rule string. Strings are compared by sort keys of three levels: the
 * non-zero primaries, then the secondaries of the elements with a non-zero primary or secondary
 * (reversed under '@'), then the tertiaries of every element that is not 0, then, at identical
 * strength, the text itself.
 */
public class RuleBasedCollator extends Collator {
    private final CollationTable table;

    private static CollationTable defaultTable;

    /** The default ordering: controls ignorable; white space, accents and hyphens as secondary
     *  differences; punctuation, symbols, digits, then the Latin letters, lower case first; the ligatures
     *  sort as their letters with a tertiary difference. */
    static String defaultRules() {
        StringBuilder r = new StringBuilder(1200);
        for (char c = 0; c <= 0x9F; c++) {
            if (c < 0x09 || (c >= 0x0E && c < 0x20) || c >= 0x7F) {
                r.append("='").append(c).append('\'');
            }
        }
        r.append("=\u200b=\u200c=\u200d=\u200e=\u200f=\ufeff");
        r.append(";' ';\u00a0;'\r';'\t';'\n';'\f';'\u000b'");
        for (char c = 0x2000; c <= 0x200A; c++) {
            r.append(';').append(c);
        }
        r.append(";\u3000");
        // Combining marks by how strongly they set a letter apart.
        String marks = "\u0301=\u0341;\u0300=\u0340;\u0306;\u0302;\u030c;\u030a;\u030d;\u0308;\u030b;"
                + "\u0303;\u0307;\u0304;\u0337;\u0327;\u0328;\u0323;\u0332;\u0305;\u0309;\u030e;\u030f;"
                + "\u0310;\u0311;\u0312;\u0313=\u0343;\u0314;\u0315;\u0316;\u0317;\u0318;\u0319;\u031a;"
                + "\u031b;\u031c;\u031d;\u031e;\u031f;\u0320;\u0321;\u0322;\u0324;\u0325;\u0326;\u0329;"
                + "\u032a;\u032b;\u032c;\u032d;\u032e;\u032f;\u0330;\u0331;\u0333;\u0334;\u0335;\u0336;"
                + "\u0338;\u0339;\u033a;\u033b;\u033c;\u033d;\u033e;\u033f;\u0342;\u0344;\u0345;\u0360;"
                + "\u0361";
        r.append(';').append(marks);
        r.append(";\u2010,'-';\u00ad;\u2011");
        String symbols = "'_'<\u2013<\u2014<\u00af<','<';'<':'<'!'<\u00a1<'?'<\u00bf<'/'<'.'<\u00b4"
                + "<'`'<'^'<\u00a8<'~'<\u00b7<\u00b8<''<'\"'<\u00ab<\u00bb<\u2018<\u2019<\u201c<\u201d"
                + "<'('<')'<'['<']'<'{'<'}'<\u00a7<\u00b6<\u00a9<\u00ae<'@'<\u00a4<\u00a2<'$'<\u00a3"
                + "<\u00a5<\u20ac<'*'<'\\'<'&'<'#'<'%'<'+'<\u00b1<\u00f7<\u00d7<'<'<'='<'>'<\u00ac"
                + "<'|'<\u00a6<\u00b0<\u00b5";
        r.append('<').append(symbols);
        r.append("<0<1<2<3<4<5<6<7<8<9<\u00bc<\u00bd<\u00be");
        for (char c = 'a'; c <= 'z'; c++) {
            r.append('<').append(c).append(',').append((char) (c - 32));
            switch (c) {
                case 'a': r.append(",\u00e6/e,\u00c6/e"); break;
                case 'd': r.append("<\u00f0,\u00d0"); break;
                case 's': r.append(",\u00df/s"); break;
                case 't': r.append("<\u00fe,\u00de"); break;
                default: break;
            }
        }
        return r.toString();
    }

    static synchronized RuleBasedCollator createDefault() {
        if (defaultTable == null) {
            try {
                defaultTable = new CollationTable(defaultRules());
            } catch (ParseException e) {
                throw new InternalError(e.toString());
            }
        }
        return new RuleBasedCollator(defaultTable);
    }

    private RuleBasedCollator(CollationTable table) {
        this.table = table;
    }

    public RuleBasedCollator(String rules) throws ParseException {
        if (rules == null) {
            throw new NullPointerException();
        }
        table = new CollationTable(rules);
    }

    public String getRules() {
        return table.rules;
    }

    public CollationElementIterator getCollationElementIterator(String source) {
        return new CollationElementIterator(source, this);
    }

    public CollationElementIterator getCollationElementIterator(CharacterIterator source) {
        return new CollationElementIterator(source, this);
    }

    CollationTable table() {
        return table;
    }

    /** The text the elements are made from under the current decomposition mode. */
    String prepare(String source) {
        switch (getDecomposition()) {
            case CANONICAL_DECOMPOSITION: return Normalizer.normalize(source, Normalizer.Form.NFD);
            case FULL_DECOMPOSITION: return Normalizer.normalize(source, Normalizer.Form.NFKD);
            default: return source;
        }
    }

    /**
     * The collation elements of text (already prepared). If ranges is given, ranges[0] and
     * ranges[1] receive each element's source start and end in text.
     */
    int[] elements(String text, int[][] ranges) {
        int n = text.length();
        int[] out = new int[n + 4];
        int[] starts = ranges != null ? new int[n + 4] : null;
        int[] ends = ranges != null ? new int[n + 4] : null;
        int m = 0;
        int[] length = new int[1];
        for (int i = 0; i < n; ) {
            int at = i;
            int[] e;
            int used;
            if (table.thaiSwap && i + 1 < n && isPrevowel(text.charAt(i), text.charAt(i + 1))) {
                int[] consonant = table.elementsAt(text, i + 1, n, length);
                int[] vowel = table.elementsAt(text, i, i + 1, length);
                e = new int[consonant.length + vowel.length];
                System.arraycopy(consonant, 0, e, 0, consonant.length);
                System.arraycopy(vowel, 0, e, consonant.length, vowel.length);
                used = 2;
            } else {
                e = table.elementsAt(text, i, n, length);
                used = length[0];
            }
            i += used;
            if (m + e.length > out.length) {
                int size = Math.max(out.length * 2, m + e.length);
                out = grow(out, size);
                if (ranges != null) {
                    starts = grow(starts, size);
                    ends = grow(ends, size);
                }
            }
            for (int k = 0; k < e.length; k++) {
                if (ranges != null) {
                    starts[m] = at;
                    ends[m] = i;
                }
                out[m++] = e[k];
            }
        }
        if (ranges != null) {
            ranges[0] = starts;
            ranges[1] = ends;
        }
        return m == out.length ? out : grow(out, m);
    }

    private static boolean isPrevowel(char vowel, char consonant) {
        return (vowel >= 0x0E40 && vowel <= 0x0E44 && consonant >= 0x0E01 && consonant <= 0x0E2E)
                || (vowel >= 0x0EC0 && vowel <= 0x0EC4 && consonant >= 0x0E81 && consonant <= 0x0EAE);
    }

    private static int[] grow(int[] a, int size) {
        int[] b = new int[size];
        System.arraycopy(a, 0, b, 0, Math.min(a.length, size));
        return b;
    }

    /** The sort key of source up to the given strength. */
    private char[] key(String source, int strength) {
        String text = prepare(source);
        int[] e = elements(text, null);
        int n = e.length;
        char[] k = new char[3 * n + 3 + (strength == IDENTICAL ? text.length() : 0)];
        int m = 0;
        for (int i = 0; i < n; i++) {
            int p = e[i] >>> 16;
            if (p != 0) {
                k[m++] = (char) p;
            }
        }
        k[m++] = 0;
        if (strength >= SECONDARY) {
            int start = m;
            for (int i = 0; i < n; i++) {
                if ((e[i] & 0xFFFFFF00) != 0) {
                    k[m++] = (char) (((e[i] >> 8) & 0xFF) + 1);
                }
            }
            if (table.frenchSecondary) {
                for (int a = start, b = m - 1; a < b; a++, b--) {
                    char t = k[a];
                    k[a] = k[b];
                    k[b] = t;
                }
            }
            k[m++] = 0;
        }
        if (strength >= TERTIARY) {
            for (int i = 0; i < n; i++) {
                if (e[i] != 0) {
                    k[m++] = (char) ((e[i] & 0xFF) + 1);
                }
            }
            k[m++] = 0;
        }
        if (strength == IDENTICAL) {
            for (int i = 0; i < text.length(); i++) {
                k[m++] = text.charAt(i);
            }
        }
        if (m == k.length) {
            return k;
        }
        char[] out = new char[m];
        System.arraycopy(k, 0, out, 0, m);
        return out;
    }

    public synchronized int compare(String source, String target) {
        if (source == null || target == null) {
            throw new NullPointerException();
        }
        int strength = getStrength();
        char[] a = key(source, strength == IDENTICAL ? TERTIARY : strength);
        char[] b = key(target, strength == IDENTICAL ? TERTIARY : strength);
        int n = Math.min(a.length, b.length);
        for (int i = 0; i < n; i++) {
            if (a[i] != b[i]) {
                return a[i] < b[i] ? -1 : 1;
            }
        }
        if (a.length != b.length) {
            return a.length < b.length ? -1 : 1;
        }
        if (strength == IDENTICAL) {
            return prepare(source).compareTo(prepare(target));
        }
        return 0;
    }

    public synchronized CollationKey getCollationKey(String source) {
        if (source == null) {
            return null;
        }
        return new RuleBasedCollationKey(source, key(source, getStrength()));
    }

    public Object clone() {
        return super.clone();
    }

    public boolean equals(Object obj) {
        if (!super.equals(obj)) {
            return false;
        }
        return table.rules.equals(((RuleBasedCollator) obj).table.rules);
    }

    public int hashCode() {
        return table.rules.hashCode();
    }
}
