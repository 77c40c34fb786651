import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.util.Arrays;
import java.util.Locale;

// String's case mapping with a locale (full mappings that change the length, Turkish and
// Azeri dotted and dotless i, final sigma), CASE_INSENSITIVE_ORDER, format with a locale, the
// high-byte constructor, and PrintStream's append and locale printf. Text is printed as code
// points where it is not ASCII.
public class StringLocales {
    public static void main(String[] args) throws Exception {
        cases();
        order();
        formats();
        printing();
    }

    static void cases() {
        String[] texts = {"stra\u00dfe", "\ufb01ne \ufb03", "title", "TITLE", "\u0130stanbul", "\u039f\u0394\u039f\u03a3",
            "\u03a3\u0391\u03a3 \u03a3", "\u0149", "\u1f80", "plain", "", "a\u03a3.b", "\u03a3"};
        Locale[] locales = {Locale.ENGLISH, new Locale("tr"), new Locale("az"), Locale.GERMANY, Locale.ROOT};
        for (String text : texts) {
            for (Locale l : locales) {
                System.out.println(show(text) + " " + l + ": upper " + show(text.toUpperCase(l)) + " lower "
                        + show(text.toLowerCase(l)));
            }
        }
        System.out.println("default locale " + show("stra\u00dfe".toUpperCase()) + " " + show("\u0130".toLowerCase()));
        String same = "ALREADY";
        System.out.println("unchanged is the same object " + (same.toUpperCase(Locale.US) == same));
        try {
            "x".toUpperCase(null);
        } catch (NullPointerException e) {
            System.out.println("null locale NullPointerException");
        }
    }

    static void order() {
        String[] words = {"banana", "Apple", "cherry", "apple", "BANANA", "\u00e9clair", "Zebra"};
        Arrays.sort(words, String.CASE_INSENSITIVE_ORDER);
        System.out.println(show(Arrays.toString(words)));
        System.out.println(String.CASE_INSENSITIVE_ORDER.compare("abc", "ABD") + " "
                + String.CASE_INSENSITIVE_ORDER.compare("Same", "sAME"));
        System.out.println(String.CASE_INSENSITIVE_ORDER instanceof java.io.Serializable);
    }

    static void formats() {
        System.out.println(String.format(Locale.US, "%s %d %.3f %,d %S %x", "us", 42, Math.PI, 1234567, "up", 255));
        System.out.println(show(String.format(new Locale("tr"), "%S %S", "title", "i")));
        System.out.println(show(String.format(Locale.ENGLISH, "%S", "title")));
        System.out.println(String.format((Locale) null, "%s %S %b", "none", "null", null));
        System.out.println(new java.util.Formatter(Locale.FRANCE).locale() + " " + new java.util.Formatter((Locale) null).locale());
        byte[] bytes = {0x41, 0x42, (byte) 0xFF};
        System.out.println(show(new String(bytes, 0)) + " " + show(new String(bytes, 1)) + " "
                + show(new String(bytes, 0x1FF)));
    }

    static void printing() throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        PrintStream out = new PrintStream(bytes);
        PrintStream same = out.append("abc").append('d').append("0123456789", 2, 5).append(null).append(null, 1, 3);
        out.printf(Locale.US, " %05.1f", 2.25).format(new Locale("tr"), " %S", "i").printf(" %s", "end");
        out.flush();
        System.out.println(show(bytes.toString("UTF-8")) + " " + (same == out));
        try {
            out.append("abc", 2, 1);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("bad range " + e.getClass().getName());
        }
        Appendable appendable = out;
        System.out.println("appendable " + (appendable.append('x') == out));
    }

    static String show(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c >= 0x20 && c < 0x7F) {
                b.append(c);
            } else {
                b.append("\\u").append(Integer.toHexString(c | 0x10000).substring(1));
            }
        }
        return b.toString();
    }
}
