import java.text.CollationElementIterator;
import java.text.CollationKey;
import java.text.Collator;
import java.text.ParseException;
import java.text.RuleBasedCollator;
import java.text.StringCharacterIterator;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Locale;

/** Collation of a word list at each strength, collation keys, tailored rules and elements. */
public class CollOrder {
    static final String[] WORDS = {
        "peach", "Peach", "p\u00each", "p\u00e9ch\u00e9", "p\u00eache", "pech\u00e9", "peche",
        "black-bird", "blackbird", "black bird", "Blackbird", "black_bird", "blackbirds",
        "co-op", "coop", "Co-op", "\u00e6sop", "aesop", "Aesop", "\u00c6sop", "stra\u00dfe", "strasse",
        "r\u00e9sum\u00e9", "resume", "Resume", "r\u00e9sume", "na\u00efve", "naive", "ZOO", "zoo",
        "a", "A", "\u00e1", "\u00c1", "\u00e0", "\u00e4", "\u00c4", "\u00e5", "\u00e3", "b", "1", "10",
        "2", "!", "?", "(a)", "a.b", "$5", "a\u0308", "A\u0308", "", " ", "\u00f8", "\u00d8", "\u00fe",
        "\u00f0", "d", "\u00e7a", "ca", "AEsop", "AESOP", "\u00c6SOP", "Strasse", "STRA\u00dfE", "stra\u00dfE", "strasSe",
        "a\u00a0b", "a\rb", "a\u0301b", "a b", "\u00f1", "n", "\u0101", "\u0103", "\u0430", "\u03b1", "\u4e00",
    };

    static String show(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c > 0x7e) {
                b.append(String.format("\\u%04x", (int) c));
            } else {
                b.append(c);
            }
        }
        return "\"" + b + "\"";
    }

    static String line(Collator c, List<String> sorted) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < sorted.size(); i++) {
            if (i > 0) {
                int r = c.compare(sorted.get(i - 1), sorted.get(i));
                b.append(r == 0 ? " = " : r < 0 ? " < " : " > ");
            }
            b.append(show(sorted.get(i)));
        }
        return b.toString();
    }

    static int sign(int x) {
        return x < 0 ? -1 : x > 0 ? 1 : 0;
    }

    static void order(String title, Collator c, String[] words) {
        List<String> list = new ArrayList<String>(Arrays.asList(words));
        Collections.sort(list, c);
        System.out.println(title + ": " + line(c, list));
        // Sorting by collation keys gives the same order, ties included.
        List<CollationKey> keys = new ArrayList<CollationKey>();
        for (String w : words) {
            keys.add(c.getCollationKey(w));
        }
        Collections.sort(keys);
        int bad = 0;
        for (int i = 0; i < keys.size(); i++) {
            CollationKey k = keys.get(i);
            boolean tie = i > 0 && keys.get(i - 1).compareTo(k) == 0;
            boolean compareTie = i > 0 && c.compare(keys.get(i - 1).getSourceString(), k.getSourceString()) == 0;
            if (c.compare(k.getSourceString(), list.get(i)) != 0 || tie != compareTie) {
                bad++;
                System.out.println("  key order differs at " + i + ": " + show(k.getSourceString()));
            }
        }
        System.out.println("  keys disagreeing with compare: " + bad);
        // Their bytes, compared unsigned, order them the same way.
        int badBytes = 0;
        for (int i = 1; i < keys.size(); i++) {
            int byKey = sign(keys.get(i - 1).compareTo(keys.get(i)));
            if (sign(compareBytes(keys.get(i - 1).toByteArray(), keys.get(i).toByteArray())) != byKey) {
                badBytes++;
            }
        }
        System.out.println("  key bytes disagreeing: " + badBytes);
    }

    static int compareBytes(byte[] a, byte[] b) {
        for (int i = 0; i < Math.min(a.length, b.length); i++) {
            if (a[i] != b[i]) {
                return (a[i] & 0xFF) - (b[i] & 0xFF);
            }
        }
        return a.length - b.length;
    }

    static void tailored(String rules, String... words) {
        try {
            RuleBasedCollator c = new RuleBasedCollator(rules);
            List<String> list = new ArrayList<String>(Arrays.asList(words));
            Collections.sort(list, c);
            System.out.println(show(rules) + " -> " + line(c, list) + " rules equal: " + rules.equals(c.getRules()));
        } catch (ParseException e) {
            System.out.println(show(rules) + " -> ParseException " + e.getMessage() + " at " + e.getErrorOffset());
        }
    }

    public static void main(String[] args) throws Exception {
        Collator c = Collator.getInstance(Locale.US);
        System.out.println("default strength " + c.getStrength() + " decomposition " + c.getDecomposition()
                + " " + (c instanceof RuleBasedCollator));
        String[] names = {"PRIMARY", "SECONDARY", "TERTIARY", "IDENTICAL"};
        for (int s = Collator.PRIMARY; s <= Collator.IDENTICAL; s++) {
            c.setStrength(s);
            order(names[s], c, WORDS);
        }

        // Decomposition modes: a precomposed letter against its decomposition; a ligature.
        Collator d = Collator.getInstance(Locale.US);
        String[][] pairs = {{"\u00e4", "a\u0308"}, {"\u00c5", "\u212b"}, {"\ufb01", "fi"}, {"a\u0000b", "ab"},
            {"x\u0323\u0307", "x\u0307\u0323"}, {"\u00bd", "1/2"}, {"abc", "ab"}, {"Abc", "abc"}};
        int[] modes = {Collator.NO_DECOMPOSITION, Collator.CANONICAL_DECOMPOSITION, Collator.FULL_DECOMPOSITION};
        for (String[] p : pairs) {
            StringBuilder b = new StringBuilder(show(p[0]) + " vs " + show(p[1]) + ":");
            for (int mode : modes) {
                d.setDecomposition(mode);
                d.setStrength(Collator.TERTIARY);
                b.append(' ').append(sign(d.compare(p[0], p[1])));
                d.setStrength(Collator.IDENTICAL);
                b.append('/').append(sign(d.compare(p[0], p[1])));
                b.append(d.equals(p[0], p[1]) ? "=" : "#");
            }
            System.out.println(b);
        }

        // Collators compare equal by rules, strength and decomposition.
        Collator e1 = Collator.getInstance(Locale.US);
        Collator e2 = (Collator) e1.clone();
        System.out.println("clone equal " + e1.equals(e2) + " hash " + (e1.hashCode() == e2.hashCode()));
        e2.setStrength(Collator.PRIMARY);
        System.out.println("after setStrength equal " + e1.equals(e2) + " original strength " + e1.getStrength());
        try {
            e1.setStrength(4);
        } catch (IllegalArgumentException ex) {
            System.out.println(ex);
        }
        try {
            e1.setDecomposition(-1);
        } catch (IllegalArgumentException ex) {
            System.out.println(ex);
        }
        System.out.println("null key " + e1.getCollationKey(null));
        try {
            e1.compare("a", null);
        } catch (NullPointerException ex) {
            System.out.println("compare null: NullPointerException");
        }

        // Tailored rules: resets, contractions, expansions, ignorables, French accents, Thai vowels,
        // quoting.
        tailored("< a < b", "b", "a", "c", "A", "");
        tailored("< a < b & a < c", "a", "b", "c");
        tailored("< a < b < c & b ; x", "a", "b", "c", "x");
        tailored("< a < c < h < ch", "ca", "cz", "ch", "h", "chh", "cha");
        tailored("; \u0301 ; \u0300 < a < c @", "ca\u0301ca\u0300", "ca\u0300ca\u0301", "caca\u0301", "ca\u0301ca", "caca");
        tailored("; \u0301 ; \u0300 < a < c", "ca\u0301ca\u0300", "ca\u0300ca\u0301", "caca\u0301", "ca\u0301ca", "caca");
        tailored("< \u0e01 < \u0e02 < \u0e40 !", "\u0e40\u0e02", "\u0e01\u0e40", "\u0e40\u0e01", "\u0e02");
        tailored("< a < 'x' < '&' < '''", "'", "&", "x", "a");
        tailored("< a < b < x / b", "x", "b", "bb", "bx");
        tailored(", a < b < c", "b", "ab", "c", "ac", "bac");
        tailored("< a < b\n < c\t< d", "d", "c", "b");
        tailored("< a < b < a", "a", "b");
        tailored("< a, A < b, B & a < \u00e6, \u00c6", "\u00e6", "b", "a", "\u00c6", "B", "ab");
        tailored("& a < b", "a");
        tailored("< a < b & x < y", "a");
        tailored("a < b", "a");
        tailored("");
        tailored("< a < b <", "a");

        // The default rules extended by a contraction.
        RuleBasedCollator base = (RuleBasedCollator) Collator.getInstance(Locale.US);
        RuleBasedCollator spanish = new RuleBasedCollator(base.getRules() + "& c < ch, cH, Ch, CH");
        List<String> words = new ArrayList<String>(Arrays.asList("cinco", "chico", "curso", "Chile", "dedo", "coche"));
        Collections.sort(words, spanish);
        System.out.println("c < ch: " + line(spanish, words));

        // Collation elements: their number, what differs between neighbours, and offsets.
        RuleBasedCollator r = (RuleBasedCollator) Collator.getInstance(Locale.US);
        for (int s = Collator.PRIMARY; s <= Collator.TERTIARY; s++) {
            r.setStrength(s);
            CollationElementIterator it = r.getCollationElementIterator("a\u00e4Ab-c\u00f8");
            StringBuilder b = new StringBuilder(names[s] + ":");
            int e;
            while ((e = it.next()) != CollationElementIterator.NULLORDER) {
                b.append(' ').append(CollationElementIterator.primaryOrder(e) == 0 ? "p0" : "p")
                        .append(CollationElementIterator.secondaryOrder(e) == 0 ? "s0" : "s")
                        .append(CollationElementIterator.tertiaryOrder(e) == 0 ? "t0" : "t")
                        .append('@').append(it.getOffset());
            }
            b.append(" | back:");
            while ((e = it.previous()) != CollationElementIterator.NULLORDER) {
                b.append(' ').append(it.getOffset());
            }
            System.out.println(b);
        }
        r.setStrength(Collator.TERTIARY);
        CollationElementIterator it = r.getCollationElementIterator("abc");
        int a = it.next();
        int bOrder = it.next();
        System.out.println("a<b " + (CollationElementIterator.primaryOrder(a) < CollationElementIterator.primaryOrder(bOrder))
                + " offset " + it.getOffset());
        it.setOffset(1);
        System.out.println("setOffset(1): " + (it.next() == bOrder) + " offset " + it.getOffset());
        it.reset();
        System.out.println("reset: " + (it.next() == a) + " offset " + it.getOffset());
        it.setText("b");
        System.out.println("setText: " + (it.next() == bOrder) + " then " + (it.next() == CollationElementIterator.NULLORDER));
        it.setText(new StringCharacterIterator("ba", 1));
        System.out.println("setText(CharacterIterator): " + (it.next() == bOrder) + " " + (it.next() == a)
                + " offset " + it.getOffset());
        CollationElementIterator ci = r.getCollationElementIterator(new StringCharacterIterator("ab"));
        System.out.println("from a CharacterIterator: " + (ci.next() == a) + " " + (ci.next() == bOrder));
        RuleBasedCollator exp = new RuleBasedCollator("< a < b < x / bb");
        CollationElementIterator xi = exp.getCollationElementIterator("x");
        int first = xi.next();
        int count = 1;
        int last = first;
        int o;
        while ((o = xi.next()) != CollationElementIterator.NULLORDER) {
            last = o;
            count++;
        }
        System.out.println("expansion of x: " + count + " elements, max expansion " + xi.getMaxExpansion(last)
                + ", of a plain order " + xi.getMaxExpansion(first));
    }
}
