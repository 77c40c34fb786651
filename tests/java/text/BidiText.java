import java.text.AttributedString;
import java.text.Bidi;
import java.util.Arrays;

/** Bidi levels and runs over left-to-right, right-to-left and mixed text under each flag. */
public class BidiText {
    static String describe(Bidi b) {
        StringBuilder levels = new StringBuilder();
        for (int i = 0; i < b.getLength(); i++) {
            levels.append(b.getLevelAt(i));
        }
        StringBuilder runs = new StringBuilder();
        for (int r = 0; r < b.getRunCount(); r++) {
            runs.append(' ').append(b.getRunStart(r)).append('-').append(b.getRunLimit(r)).append('@')
                    .append(b.getRunLevel(r));
        }
        return "base " + b.getBaseLevel() + (b.baseIsLeftToRight() ? " ltr-base" : " rtl-base")
                + (b.isLeftToRight() ? " LTR" : "") + (b.isRightToLeft() ? " RTL" : "") + (b.isMixed() ? " MIXED" : "")
                + " len " + b.getLength() + " levels " + levels + " runs" + b.getRunCount() + ":" + runs
                + " outside " + b.getLevelAt(-1) + b.getLevelAt(b.getLength());
    }

    public static void main(String[] args) {
        int[] flags = {Bidi.DIRECTION_LEFT_TO_RIGHT, Bidi.DIRECTION_RIGHT_TO_LEFT,
            Bidi.DIRECTION_DEFAULT_LEFT_TO_RIGHT, Bidi.DIRECTION_DEFAULT_RIGHT_TO_LEFT};
        String[] texts = {
            "", "hello world", "\u05d0\u05d1\u05d2", "abc \u05d0\u05d1\u05d2 def", "\u05d0\u05d1 123 \u05d2",
            "abc 123", "\u0627\u0644 12.5 ab", "a \u202b\u05d0 b\u202c c", " \u05d0 ", "1 2 \u05d0", "123",
            "a\u202e bc\u202c d", "\u05d0 +5% -3, x\u05d1", "\u0661\u0662/\u0663 \u0627", "a\u0301 \u05d0\u05b8 b",
            "x\t\u05d0 y \u05d1", "  ", "\u05d0 abc \u05d1\u05d2 def ghi\u05d3",
        };
        for (String t : texts) {
            System.out.println(Arrays.toString(t.toCharArray()).length() > 0 ? esc(t) : "");
            for (int f : flags) {
                System.out.println("  " + f + ": " + describe(new Bidi(t, f)));
            }
        }

        char[] probe = "abc\u05d0".toCharArray();
        System.out.println("requiresBidi " + Bidi.requiresBidi("abc".toCharArray(), 0, 3) + " "
                + Bidi.requiresBidi("\u0660".toCharArray(), 0, 1) + " " + Bidi.requiresBidi(probe, 0, 3) + " "
                + Bidi.requiresBidi(probe, 1, 4) + " " + Bidi.requiresBidi("\u202b".toCharArray(), 0, 1) + " "
                + Bidi.requiresBidi("\u202e".toCharArray(), 0, 1) + " " + Bidi.requiresBidi("1+2".toCharArray(), 0, 3));

        // Lines of a paragraph: trailing white space takes the paragraph level again.
        Bidi para = new Bidi("abc \u05d0\u05d1\u05d2 def", Bidi.DIRECTION_LEFT_TO_RIGHT);
        System.out.println("line 2-9: " + describe(para.createLineBidi(2, 9)));
        System.out.println("line 4-8: " + describe(para.createLineBidi(4, 8)));
        Bidi rtl = new Bidi("\u05d0\u05d1 abc \u05d2", Bidi.DIRECTION_RIGHT_TO_LEFT);
        System.out.println("rtl line 0-7: " + describe(rtl.createLineBidi(0, 7)));

        // Visual order.
        Integer[] objs = {0, 1, 2, 3, 4, 5};
        Bidi.reorderVisually(new byte[] {0, 1, 1, 2, 2, 1}, 0, objs, 0, 6);
        System.out.println(Arrays.toString(objs));
        String[] letters = {"a", "b", "c", "d", "e"};
        Bidi.reorderVisually(new byte[] {9, 1, 1, 0, 3}, 1, letters, 1, 3);
        System.out.println(Arrays.toString(letters));
        Object[] runs = new Object[rtl.getRunCount()];
        byte[] runLevels = new byte[runs.length];
        for (int r = 0; r < runs.length; r++) {
            runs[r] = r;
            runLevels[r] = (byte) rtl.getRunLevel(r);
        }
        Bidi.reorderVisually(runLevels, 0, runs, 0, runs.length);
        System.out.println("runs in visual order " + Arrays.toString(runs));

        // Explicit embedding levels, negative ones overriding.
        char[] text = "ab\u05d0\u05d1cd".toCharArray();
        System.out.println(describe(new Bidi(text, 0, new byte[] {0, 0, 0, 0, -1, -1}, 0, 6, 0)));
        System.out.println(describe(new Bidi(text, 1, new byte[] {0, 0, 2, 2, 2, 0}, 1, 4, 1)));
        System.out.println(describe(new Bidi(text, 0, null, 0, 6, -1)));
        System.out.println(describe(new Bidi(new AttributedString("abc \u05d0\u05d1").getIterator())));
        try {
            new Bidi(text, 0, null, 0, 7, 0);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }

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
        return "\"" + b + "\"";
    }
}
