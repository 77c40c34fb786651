import java.text.ChoiceFormat;
import java.text.ParsePosition;
import java.util.Arrays;

/* ChoiceFormat: patterns, interval edges, quoting, parsing and the neighbouring doubles. */
public class MsgChoice {
    public static void main(String[] args) {
        String[] patterns = {"0#zero|1#one|1<many", "-\u221e<neg|0\u2264zero|1#'#'one''s|2.5<x|\u221e#inf", "1#a|x",
            "1#", "1#a|", "1.0E3#big", "  1  #a", "1<'|'|2#'''", "-1#minus|0#zero|0<tiny|1e-300<small"};
        double[] values = {Double.NEGATIVE_INFINITY, -1, -0.0, 0, Double.MIN_VALUE, 1e-300, 0.5, 1, 1.0000000000000002,
            2.5, 2.5000000000000004, 999, 1000, Double.POSITIVE_INFINITY, Double.NaN};
        for (String pattern : patterns) {
            ChoiceFormat c = new ChoiceFormat(pattern);
            StringBuilder line = new StringBuilder("[" + pattern + "] " + c.toPattern() + " "
                    + Arrays.toString(c.getLimits()) + " " + Arrays.toString(c.getFormats()) + ":");
            for (double v : values) {
                line.append(' ').append(c.format(v));
            }
            line.append(" long ").append(c.format(1L)).append(c.format(Long.MIN_VALUE));
            System.out.println(line);
            ChoiceFormat again = new ChoiceFormat(c.toPattern());
            System.out.println("  round trip " + again.equals(c) + " " + (again.hashCode() == c.hashCode()));
        }
        String[] bad = {"1#a|1#b", "#a", "0#a|2#b|1#c", "2#a|1<b", "1#a#b"};
        for (String pattern : bad) {
            try {
                new ChoiceFormat(pattern);
                System.out.println(pattern + " accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(pattern + ": " + e.getMessage());
            }
        }

        try {
            new ChoiceFormat("x#a");
        } catch (IllegalArgumentException e) {
            System.out.println("x#a: " + e.getClass().getName());
        }

        double[] edges = {0.0, -0.0, 1.0, -1.0, Double.MAX_VALUE, -Double.MAX_VALUE, Double.MIN_VALUE,
            Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NaN, 1e-310};
        for (double d : edges) {
            System.out.println(d + ": " + ChoiceFormat.nextDouble(d) + " " + ChoiceFormat.previousDouble(d) + " "
                    + ChoiceFormat.nextDouble(d, false) + " " + ChoiceFormat.nextDouble(d, true));
        }

        ChoiceFormat c = new ChoiceFormat(new double[] {0, 1, 2}, new String[] {"none", "one", "onemore"});
        String[] texts = {"none", "onemore!", "one", "x", "nonesuch"};
        for (String text : texts) {
            ParsePosition pos = new ParsePosition(0);
            Number n = c.parse(text, pos);
            System.out.println(text + " -> " + n + " " + pos.getIndex() + "/" + pos.getErrorIndex());
        }
        ParsePosition middle = new ParsePosition(3);
        System.out.println(c.parse("xx one", middle) + " " + middle.getIndex() + " " + c.parse("abcone", new ParsePosition(3)));
        try {
            c.parse("zzz");
        } catch (java.text.ParseException e) {
            System.out.println(e.getMessage() + " " + e.getErrorOffset());
        }
        try {
            new ChoiceFormat(new double[] {1}, new String[0]);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        double[] limits = {1, 2};
        String[] formats = {"a", "b"};
        ChoiceFormat owned = new ChoiceFormat(limits, formats);
        limits[0] = 5;
        formats[0] = "changed";
        owned.getLimits()[1] = 9;
        ChoiceFormat copy = (ChoiceFormat) owned.clone();
        copy.setChoices(new double[] {0}, new String[] {"z"});
        System.out.println(owned.toPattern() + " " + copy.toPattern() + " " + owned.equals(copy));
    }
}
