import java.math.BigDecimal;
import java.text.AttributedCharacterIterator;
import java.text.CharacterIterator;
import java.text.ChoiceFormat;
import java.text.DecimalFormat;
import java.text.FieldPosition;
import java.text.Format;
import java.text.MessageFormat;
import java.text.NumberFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.util.Arrays;
import java.util.Locale;
import java.util.Map;
import java.util.TreeMap;

/* MessageFormat: number and choice elements, nested choices, the quoting rules, parse and fields. */
public class MsgFormat {
    public static void main(String[] args) throws ParseException {
        String[] patterns = {
            "{0}", "a {0} b {1,number} c {2,number,integer} {3,number,percent} {4,number,currency} {5,number,#.##}",
            "'{0}' ''{1}'' '''{'0}'' it''s {1}", "{0, NUMBER , Integer }", "}{0}", "a'b{0}c", "{0,number,'{'#'}'}",
            "{1}{0}{1}", "There {0,choice,0#are no files|1#is one file|1<are {0,number,integer} files} on {1}.",
            "{0,choice,0#none|1#'{1}' is ''{1}''|1<{0,number,integer} in {1,choice,1'#'one dir'|'1'<'{1} dirs}}",
            "{0,number,#,##0.00;(#,##0.00)} '{'{1}'}'", "{2}{3}", "{0,number,0.###E0} {0,number,00%}",
        };
        Object[][] argumentSets = {
            {1.5, 42L, -3, 0.25, 1234.5, 2.345},
            {0, "file"},
            {1, "disk"},
            {2, "a", null, new StringBuilder("sb")},
            {2.5, new BigDecimal("-1234.565")},
            {-1e-7, null},
        };
        for (String pattern : patterns) {
            MessageFormat m = new MessageFormat(pattern, Locale.US);
            System.out.println("[" + pattern + "] " + m.toPattern() + " "
                    + Arrays.toString(classes(m.getFormatsByArgumentIndex())) + " " + classes(m.getFormats()).length);
            StringBuilder line = new StringBuilder(" ");
            for (Object[] arguments : argumentSets) {
                try {
                    line.append(" [").append(m.format(arguments)).append(']');
                } catch (IllegalArgumentException e) {
                    line.append(" !").append(e.getMessage());
                }
            }
            line.append(" [").append(m.format(null)).append(']');
            System.out.println(line);
            MessageFormat again = new MessageFormat(m.toPattern(), Locale.US);
            System.out.println("  round trip " + again.equals(m) + " " + again.toPattern().equals(m.toPattern()));
        }

        String[] bad = {"{ 0 }", "{0,foo}", "{x}", "{-1}", "{0", "{0,number,#.#.#}", "{0,choice,1#a|0#b}", "{0,choice,#}", "{0,choice,0#a|1#{0,choice,0#b|1#c{1}}}",
            "a{0,number,'#}b"};
        for (String pattern : bad) {
            try {
                System.out.println(pattern + " accepted: " + new MessageFormat(pattern, Locale.US).toPattern());
            } catch (IllegalArgumentException e) {
                System.out.println(pattern + ": " + e.getMessage());
            }
        }
        MessageFormat recovered = new MessageFormat("ok {0}", Locale.US);
        try {
            recovered.applyPattern("{0} {1,bad}");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage() + " then " + recovered.getFormats().length);
        }

        // the static shortcut uses the default locale
        Locale.setDefault(Locale.GERMANY);
        System.out.println(MessageFormat.format("{0} / {1,number,#,##0.0} / {2}", 1234.5, 9876.54, "x"));
        System.out.println(new MessageFormat("{0,number,currency}").format(new Object[] {3.5}));
        Locale.setDefault(Locale.US);
        MessageFormat french = new MessageFormat("{0,number} {0,number,percent}", Locale.FRANCE);
        System.out.println(french.format(new Object[] {0.5}) + " " + french.getLocale());
        french.setLocale(Locale.UK);
        french.applyPattern(french.toPattern() + " {0,number,currency}");
        System.out.println(french.format(new Object[] {0.5}));

        // formats set by element and by argument
        MessageFormat m = new MessageFormat("{1} and {0} and {1}", Locale.US);
        m.setFormatByArgumentIndex(1, new DecimalFormat("000"));
        System.out.println(m.format(new Object[] {7, 8}) + " " + m.toPattern());
        m.setFormatsByArgumentIndex(new Format[] {new ChoiceFormat("0#zero|1#one"), null});
        System.out.println(m.format(new Object[] {1, 2}) + " " + m.toPattern());
        m.setFormats(new Format[] {NumberFormat.getPercentInstance(Locale.US)});
        m.setFormat(2, NumberFormat.getIntegerInstance(Locale.US));
        System.out.println(m.format(new Object[] {0.5, 2.5}) + " " + m.toPattern());
        try {
            m.setFormat(3, null);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("no element 3");
        }
        MessageFormat copy = (MessageFormat) m.clone();
        ((DecimalFormat) m.getFormats()[0]).applyPattern("#.0");
        System.out.println(copy.equals(m) + " " + copy.format(new Object[] {0.5, 2.5}));

        // the argument's field position and attributed output
        FieldPosition pos = new FieldPosition(MessageFormat.Field.ARGUMENT);
        StringBuffer out = new MessageFormat("ab {1} cd {0}", Locale.US).format(new Object[] {"x", "yy"},
                new StringBuffer(">"), pos);
        System.out.println(out + " " + pos.getBeginIndex() + "-" + pos.getEndIndex());
        AttributedCharacterIterator it = new MessageFormat("n={0,number,#,##0.0} s={1} {2}", Locale.US)
                .formatToCharacterIterator(new Object[] {-1234.5, "str"});
        StringBuilder runs = new StringBuilder();
        for (char c = it.first(); c != CharacterIterator.DONE; c = it.next()) {
            runs.append(c).append(names(it.getAttributes())).append(' ');
        }
        System.out.println(runs);
        it.setIndex(4);
        System.out.println(it.getRunStart(MessageFormat.Field.ARGUMENT) + " " + it.getRunLimit(MessageFormat.Field.ARGUMENT)
                + " " + it.getRunStart() + " " + it.getRunLimit() + " " + MessageFormat.Field.ARGUMENT);

        // parsing
        Object[][] parses = {
            {"{0} is {1}", "sky is blue"}, {"{0,number} + {1,number,integer} = {2}", "1.5 + 2 = many"},
            {"x{0}y{1}", "xAyB"}, {"x{0}y{0}", "x1y2"}, {"{1,number}-{0}", "7-{0}"}, {"a{0}b", "a1c"},
            {"{0,choice,0#none|1#one}!", "one!"}, {"{0,number,#%}", "50%"}, {"lit", "lite"},
        };
        for (Object[] row : parses) {
            MessageFormat p = new MessageFormat((String) row[0], Locale.US);
            ParsePosition at = new ParsePosition(0);
            Object[] result = p.parse((String) row[1], at);
            System.out.println(row[0] + " <- " + row[1] + ": " + (result == null ? "null" : Arrays.toString(result))
                    + " " + at.getIndex() + "/" + at.getErrorIndex());
        }
        try {
            new MessageFormat("{0} and {1}", Locale.US).parse("just one");
        } catch (ParseException e) {
            System.out.println(e.getMessage() + " " + e.getErrorOffset());
        }
        System.out.println(Arrays.toString((Object[]) new MessageFormat("<{0}>", Locale.US).parseObject("<z>"))
                + " " + new MessageFormat("{0}").parse(null, new ParsePosition(0)).length);
    }

    static String[] classes(Format[] formats) {
        String[] names = new String[formats.length];
        for (int i = 0; i < formats.length; i++) {
            names[i] = formats[i] == null ? "-" : formats[i].getClass().getSimpleName();
        }
        return names;
    }

    static String names(Map<AttributedCharacterIterator.Attribute, Object> attributes) {
        Map<String, String> sorted = new TreeMap<String, String>();
        for (Map.Entry<AttributedCharacterIterator.Attribute, Object> e : attributes.entrySet()) {
            String key = e.getKey().toString().replaceAll("java.text.[A-Za-z]+\\$Field", "");
            sorted.put(key, e.getValue() == e.getKey() ? "=" : String.valueOf(e.getValue()));
        }
        return sorted.toString();
    }
}
