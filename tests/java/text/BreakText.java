import java.text.BreakIterator;
import java.text.CharacterIterator;
import java.text.StringCharacterIterator;
import java.util.Locale;

/** Break iteration of a paragraph at each kind, and the navigation methods at their edges. */
public class BreakText {
    static final String PARAGRAPH = "The quick (\"brown\") fox can't jump 32.3 feet, right? Mr. Smith said: "
            + "\"No!\" He left at 3:30 p.m. on Jan. 5th.  Then e-mail re-sent...\nNew line here\u2014yes; "
            + "x=1+2.  \u00c9t\u00e9 na\u00efve caf\u00e9 a\u0308b.\r\nEnd";

    static String esc(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c > 0x7e) {
                b.append(String.format("\\u%04x", (int) c));
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }

    static void show(String name, BreakIterator b, String t) {
        b.setText(t);
        StringBuilder forward = new StringBuilder(name + ":");
        int s = b.first();
        for (int e = b.next(); e != BreakIterator.DONE; s = e, e = b.next()) {
            forward.append('[').append(esc(t.substring(s, e))).append(']');
        }
        System.out.println(forward);
        StringBuilder back = new StringBuilder("  back:");
        for (int p = b.last(); p != BreakIterator.DONE; p = b.previous()) {
            back.append(' ').append(p);
        }
        System.out.println(back);
    }

    public static void main(String[] args) {
        show("character", BreakIterator.getCharacterInstance(Locale.US), PARAGRAPH);
        show("word", BreakIterator.getWordInstance(Locale.US), PARAGRAPH);
        show("line", BreakIterator.getLineInstance(Locale.US), PARAGRAPH);
        show("sentence", BreakIterator.getSentenceInstance(Locale.US), PARAGRAPH);

        show("character", BreakIterator.getCharacterInstance(),
                "a\u0308\u0301b\r\nc\n\r\ud834\udd1e\u1100\u1161\u11a8\uac00x\u0301a\n\u0301\u0915\u093f\u200d\u00e9");
        show("word", BreakIterator.getWordInstance(),
                "  hello,world 3.14 1,000 $5 don't U.S.A. a_b foo.bar \u4e00\u4e8c\u3042\u3044\u30a2\u30a4 ");
        show("word", BreakIterator.getWordInstance(),
                "10-20 a:b \n \t \r\n x  \n  y a--b a-1 1-a 3.x x.3 a''b 'quote' \u00e9\u0301t\u00e9 1.2.3 a\u2019b");
        show("line", BreakIterator.getLineInstance(),
                "a-b -c x- 10-20 \"hi\" (a) $5.00, 50% \u4e00\u4e8c. one  two\tthree\nfour");
        show("line", BreakIterator.getLineInstance(),
                "a,b 1,2 a.b (x)y \"q\"r -5 a/b x:y 3.5% a\u00a0b (--) U.S.A. a;b a!b");
        show("sentence", BreakIterator.getSentenceInstance(),
                "Hi. hello. A.B. test? yes! \"Quoted.\" Next (paren.) Then 3.5 and e.g. this. End");
        show("sentence", BreakIterator.getSentenceInstance(),
                "foo\nbar baz. qux\u2029lower. Upper! lower? 1. 2. (Paren) x.\"Y\" z.  \"Quote\" end.\n\nnext");

        // Navigation: boundaries of "ab cd ef" are 0 2 3 5 6 8.
        BreakIterator b = BreakIterator.getWordInstance();
        b.setText("ab cd ef");
        System.out.println(b.current() + " " + b.last() + " " + b.next() + " " + b.current() + " " + b.first()
                + " " + b.previous() + " " + b.current());
        System.out.println(b.following(3) + " " + b.current() + " " + b.following(8) + " " + b.current() + " "
                + b.preceding(3) + " " + b.preceding(0) + " " + b.current() + " " + b.preceding(8));
        System.out.println(b.isBoundary(3) + " " + b.current() + " " + b.isBoundary(4) + " " + b.current() + " "
                + b.isBoundary(8) + " " + b.isBoundary(0));
        b.first();
        System.out.println(b.next(2) + " " + b.next(-1) + " " + b.next(10) + " " + b.current() + " "
                + b.next(-10) + " " + b.current() + " " + b.next(0));
        for (int off : new int[] {-1, 9}) {
            try {
                b.following(off);
            } catch (IllegalArgumentException e) {
                System.out.println("following(" + off + "): " + e);
            }
            try {
                b.preceding(off);
            } catch (IllegalArgumentException e) {
                System.out.println("preceding(" + off + "): " + e);
            }
            try {
                b.isBoundary(off);
            } catch (IllegalArgumentException e) {
                System.out.println("isBoundary(" + off + "): " + e);
            }
        }
        BreakIterator clone = (BreakIterator) b.clone();
        b.setText("xyz");
        System.out.println("clone keeps its text: " + clone.last() + " " + b.last());

        // No text yet, then a CharacterIterator over part of a string.
        BreakIterator empty = BreakIterator.getLineInstance();
        System.out.println(empty.first() + " " + empty.last() + " " + empty.next() + " " + empty.getText().getEndIndex());
        StringCharacterIterator part = new StringCharacterIterator("xxhello worldxx", 2, 13, 2);
        empty.setText(part);
        System.out.println(empty.first() + " " + empty.next() + " " + empty.next() + " " + empty.next() + " "
                + empty.last() + " " + empty.following(5) + " " + empty.getText().getIndex());
        System.out.println(empty.preceding(13) + " " + empty.isBoundary(2) + " " + empty.isBoundary(9));
        try {
            empty.following(1);
        } catch (IllegalArgumentException e) {
            System.out.println("before the range: " + e.getMessage());
        }
    }
}
