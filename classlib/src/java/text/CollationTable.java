package java.text;

import java.util.ArrayList;
import java.util.HashMap;

/**
 * The ordering a rule string describes: each mapped text (a char or a contraction) with its
 * collation elements. An element is primary << 16 | secondary << 8 | tertiary; the elements of a
 * char no rule mentions are UNMAPPED followed by the char as a primary, so such chars sort after
 * every mapped one in code order. Collators share a table: after it is built only the cache of
 * derived entries changes.
 */
final class CollationTable {
    static final int UNMAPPED = 0x7FFF0000;

    final String rules;
    final boolean frenchSecondary;
    final boolean thaiSwap;
    /** Elements of each char by its high and low byte: mapped ones from the start, the others
     *  (by decomposition or as unmapped) cached on first use. */
    private final int[][][] pages = new int[256][][];
    /** Elements of each contraction (a mapped text of more than one char). */
    private final HashMap<String, int[]> contractions = new HashMap<String, int[]>();
    /** Longest contraction starting with each char. */
    private final HashMap<Character, Integer> contractionLength = new HashMap<Character, Integer>();
    private final HashMap<Integer, Integer> expansionLengths = new HashMap<Integer, Integer>();

    private static final class Entry {
        final String text;
        final int strength;
        String extension;

        Entry(String text, int strength, String extension) {
            this.text = text;
            this.strength = strength;
            this.extension = extension;
        }
    }

    private static final int RESET = -1;

    private static boolean isWhite(char c) {
        return (c >= 0x09 && c <= 0x0D) || c == 0x20;
    }

    private static boolean isSyntax(char c) {
        return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60)
                || (c >= 0x7B && c <= 0x7E);
    }

    private static ParseException missing(String rules, int offset) {
        return new ParseException("missing char (=,;<&) : "
                + rules.substring(0, Math.min(10, rules.length())), offset);
    }

    CollationTable(String rules) throws ParseException {
        this.rules = rules;
        if (rules.length() == 0) {
            throw new ParseException("Build rules empty.", 0);
        }
        ArrayList<Entry> list = new ArrayList<Entry>();
        boolean french = false;
        boolean thai = false;
        int insert = 0;
        String resetExtension = null;
        int n = rules.length();
        int i = 0;
        boolean any = false;
        while (i < n) {
            char c = rules.charAt(i);
            if (isWhite(c)) {
                i++;
                continue;
            }
            int strength;
            switch (c) {
                case '@': french = true; i++; continue;
                case '!': thai = true; i++; continue;
                case '<': strength = Collator.PRIMARY; break;
                case ';': strength = Collator.SECONDARY; break;
                case ',': strength = Collator.TERTIARY; break;
                case '=': strength = Collator.IDENTICAL; break;
                case '&': strength = RESET; break;
                default: throw missing(rules, i);
            }
            i++;
            StringBuilder text = new StringBuilder();
            i = readText(rules, i, text);
            String extension = null;
            int j = skipWhite(rules, i);
            if (strength != RESET && j < n && rules.charAt(j) == '/') {
                StringBuilder ext = new StringBuilder();
                i = readText(rules, j + 1, ext);
                if (ext.length() == 0) {
                    throw new ParseException("missing chars (=,;<&): "
                            + rules.substring(i, Math.min(n, i + 10)), i);
                }
                extension = ext.toString();
            }
            if (text.length() == 0) {
                throw new ParseException("missing chars (=,;<&): "
                        + rules.substring(i, Math.min(n, i + 10)), i);
            }
            String t = text.toString();
            if (strength == RESET) {
                int at = indexOf(list, t);
                resetExtension = null;
                if (at < 0) {
                    for (int k = t.length() - 1; k > 0 && at < 0; k--) {
                        at = indexOf(list, t.substring(0, k));
                        if (at >= 0) {
                            resetExtension = t.substring(k);
                        }
                    }
                }
                if (at < 0) {
                    throw new ParseException("couldn't find: &" + t, -1);
                }
                insert = at + 1;
                continue;
            }
            int old = indexOf(list, t);
            if (old >= 0) {
                list.remove(old);
                if (old < insert) {
                    insert--;
                }
            }
            if (extension == null) {
                extension = resetExtension;
            } else if (resetExtension != null) {
                extension = resetExtension + extension;
            }
            list.add(insert++, new Entry(t, strength, extension));
            any = true;
        }
        if (!any) {
            throw missing(rules, 0);
        }
        frenchSecondary = french;
        thaiSwap = thai;

        int primary = 0, secondary = 0, tertiary = 0;
        int[] orders = new int[list.size()];
        for (int k = 0; k < list.size(); k++) {
            Entry e = list.get(k);
            switch (e.strength) {
                case Collator.PRIMARY: primary++; secondary = 0; tertiary = 0; break;
                case Collator.SECONDARY: secondary++; tertiary = 0; break;
                case Collator.TERTIARY: tertiary++; break;
                default: break;
            }
            if (primary > 0x7FFE || secondary > 0xFF || tertiary > 0xFF) {
                throw new ParseException("too many collation elements", 0);
            }
            orders[k] = primary << 16 | secondary << 8 | tertiary;
            int[] own = new int[] {orders[k]};
            if (e.text.length() == 1) {
                put(e.text.charAt(0), own);
            } else {
                addContraction(e.text, own);
            }
        }
        // Extensions refer to the finished table; chars no rule maps add nothing to them.
        for (int k = 0; k < list.size(); k++) {
            Entry e = list.get(k);
            if (e.extension == null) {
                continue;
            }
            int[] more = new int[e.extension.length() * 4];
            int m = 0;
            for (int p = 0; p < e.extension.length(); ) {
                int[] part = lookup(e.extension, p);
                int used = lastLength;
                p += used;
                if (part[0] == UNMAPPED) {
                    continue;
                }
                for (int q = 0; q < part.length; q++) {
                    if (m == more.length) {
                        int[] grown = new int[m * 2];
                        System.arraycopy(more, 0, grown, 0, m);
                        more = grown;
                    }
                    more[m++] = part[q];
                }
            }
            int[] all = new int[1 + m];
            all[0] = orders[k];
            System.arraycopy(more, 0, all, 1, m);
            if (e.text.length() == 1) {
                put(e.text.charAt(0), all);
            } else {
                contractions.put(e.text, all);
            }
            Integer last = Integer.valueOf(all[all.length - 1]);
            Integer known = expansionLengths.get(last);
            if (known == null || known.intValue() < all.length) {
                expansionLengths.put(last, Integer.valueOf(all.length));
            }
        }
        built = true;
    }

    private void put(char c, int[] elements) {
        int[][] page = pages[c >> 8];
        if (page == null) {
            page = new int[256][];
            pages[c >> 8] = page;
        }
        page[c & 0xFF] = elements;
    }

    /** The elements of a char a rule maps, or null. */
    private int[] mapped(char c) {
        int[][] page = pages[c >> 8];
        if (page == null) {
            return null;
        }
        int[] e = page[c & 0xFF];
        return e == null || e[0] == UNMAPPED ? null : e;
    }

    private void addContraction(String text, int[] elements) {
        contractions.put(text, elements);
        Character first = Character.valueOf(text.charAt(0));
        Integer known = contractionLength.get(first);
        if (known == null || known.intValue() < text.length()) {
            contractionLength.put(first, Integer.valueOf(text.length()));
        }
    }

    private static int indexOf(ArrayList<Entry> list, String text) {
        for (int k = 0; k < list.size(); k++) {
            if (list.get(k).text.equals(text)) {
                return k;
            }
        }
        return -1;
    }

    private static int skipWhite(String rules, int i) {
        while (i < rules.length() && isWhite(rules.charAt(i))) {
            i++;
        }
        return i;
    }

    /** Reads a text argument (quoted parts and unquoted white space allowed) from i. */
    private static int readText(String rules, int i, StringBuilder out) throws ParseException {
        int n = rules.length();
        while (i < n) {
            char c = rules.charAt(i);
            if (c == '\'') {
                if (i + 1 < n && rules.charAt(i + 1) == '\'') {
                    // '' is an apostrophe.
                    out.append('\'');
                    i += 2;
                    continue;
                }
                // A quoted part ends at the next lone quote or the end of the rules; '' inside
                // it is an apostrophe.
                i++;
                while (i < n) {
                    char q = rules.charAt(i);
                    if (q == '\'') {
                        if (i + 1 < n && rules.charAt(i + 1) == '\'') {
                            out.append('\'');
                            i += 2;
                            continue;
                        }
                        i++;
                        break;
                    }
                    out.append(q);
                    i++;
                }
            } else if (isWhite(c)) {
                i++;
            } else if (isSyntax(c)) {
                break;
            } else {
                out.append(c);
                i++;
            }
        }
        return i;
    }

    /** Number of chars the last lookup consumed. */
    private int lastLength;

    /**
     * The elements of the longest mapped text at text[index], or of the char there by its
     * canonical decomposition, or as unmapped. Sets lastLength; used while building only.
     */
    private int[] lookup(CharSequence text, int index) {
        int[] length = new int[1];
        int[] r = elementsAt(text, index, text.length(), length);
        lastLength = length[0];
        return r;
    }

    /**
     * The elements for text at index: the longest contraction there, else the char's own entry,
     * else its canonical decomposition when every part of it is mapped, else UNMAPPED and the
     * char. outLength[0] receives the number of chars used.
     */
    int[] elementsAt(CharSequence text, int index, int limit, int[] outLength) {
        char c = text.charAt(index);
        if (!contractions.isEmpty()) {
            Integer longest = contractionLength.get(Character.valueOf(c));
            if (longest != null) {
                int max = Math.min(longest.intValue(), limit - index);
                for (int len = max; len >= 2; len--) {
                    int[] found = contractions.get(text.subSequence(index, index + len).toString());
                    if (found != null) {
                        outLength[0] = len;
                        return found;
                    }
                }
            }
        }
        outLength[0] = 1;
        int[][] page = pages[c >> 8];
        if (page != null) {
            int[] e = page[c & 0xFF];
            if (e != null) {
                return e;
            }
        }
        int[] e = derive(c);
        if (built) {
            // Racing threads store equal arrays; the array is complete before it is stored.
            put(c, e);
        }
        return e;
    }

    /** Set once the rules are all entered: from then on derived entries may be cached. */
    private boolean built;

    /**
     * The entry of a char no rule maps: its canonical decomposition's elements when every part
     * is mapped, else UNMAPPED and the char.
     */
    private int[] derive(char c) {
        StringBuilder parts = new StringBuilder(4);
        if (NormalizerTables.decompose(c, false, parts)) {
            int[] all = new int[parts.length() * 2];
            int m = 0;
            for (int p = 0; p < parts.length(); p++) {
                int[] part = mapped(parts.charAt(p));
                if (part == null) {
                    return new int[] {UNMAPPED, c << 16};
                }
                if (m + part.length > all.length) {
                    int[] grown = new int[m + part.length + 4];
                    System.arraycopy(all, 0, grown, 0, m);
                    all = grown;
                }
                System.arraycopy(part, 0, all, m, part.length);
                m += part.length;
            }
            int[] out = new int[m];
            System.arraycopy(all, 0, out, 0, m);
            return out;
        }
        return new int[] {UNMAPPED, c << 16};
    }

    int maxExpansion(int order) {
        Integer known = expansionLengths.get(Integer.valueOf(order));
        return known == null ? 1 : known.intValue();
    }
}
