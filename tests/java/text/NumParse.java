import java.math.BigDecimal;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.NumberFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.util.Locale;

/* Parsing: result types, stop positions and error indexes over a table of texts and formats. */
public class NumParse {
    public static void main(String[] args) {
        DecimalFormatSymbols us = DecimalFormatSymbols.getInstance(Locale.US);
        String[] texts = {"1,234.5", "-0", "0", "-1,234,", "1.0", "1e3", "1E3", "1E-3", "1E+3", "-1.5E-2x",
            "-9223372036854775808", "9223372036854775807", "9223372036854775808", "-9223372036854775809",
            "123456789012345678901234567890", "abc", "-abc", "\u221e", "-\u221e", "\ufffd", "12%", "-12%", "1,2,3.4.5",
            "  5", "0x10", "1.5E", "\u0661\u0662", "(5)", "(5", "5)", "$1,234.56", "($7.00)", "-$7.00", "0.000001",
            ".5", "-.", "1E99999", "00012.3400", ""};
        DecimalFormat integerOnly = new DecimalFormat("#,##0.###", us);
        integerOnly.setParseIntegerOnly(true);
        DecimalFormat noGrouping = new DecimalFormat("#,##0.###", us);
        noGrouping.setGroupingUsed(false);
        DecimalFormat big = new DecimalFormat("#,##0.###", us);
        big.setParseBigDecimal(true);
        DecimalFormat bigPercent = new DecimalFormat("#,##0.##%", us);
        bigPercent.setParseBigDecimal(true);
        DecimalFormat thirds = new DecimalFormat("0", us);
        thirds.setMultiplier(3);
        DecimalFormat nothing = new DecimalFormat("0.#", us);
        nothing.setMultiplier(0);
        System.out.println("times 0: " + nothing.format(5L) + " " + nothing.format(-2.5) + " "
                + nothing.format(new BigDecimal("7")));
        DecimalFormat[] formats = {new DecimalFormat("#,##0.###", us), integerOnly, noGrouping, big, bigPercent,
            new DecimalFormat("#,##0.##%", us), new DecimalFormat("#;(#)", us),
            new DecimalFormat("\u00a4#,##0.00;(\u00a4#,##0.00)", us), thirds, nothing, new DecimalFormat("0.0E0", us)};
        for (DecimalFormat format : formats) {
            System.out.println(format.toPattern() + " big=" + format.isParseBigDecimal() + " intOnly="
                    + format.isParseIntegerOnly() + " mult=" + format.getMultiplier());
            StringBuilder line = new StringBuilder();
            for (String text : texts) {
                ParsePosition pos = new ParsePosition(0);
                Number n = format.parse(text, pos);
                line.append(" [").append(text).append("]=");
                if (n == null) {
                    line.append("error@").append(pos.getErrorIndex()).append('/').append(pos.getIndex());
                } else {
                    line.append(n).append(' ').append(n.getClass().getSimpleName().charAt(0)).append('@')
                            .append(pos.getIndex());
                }
            }
            System.out.println(line);
        }

        // parsing from the middle of a text
        ParsePosition pos = new ParsePosition(4);
        System.out.println(formats[0].parse("abc 42 def", pos) + " " + pos);
        pos = new ParsePosition(3);
        System.out.println(formats[0].parse("abc", pos) + " " + pos);

        // the exceptions of parse(String)
        String[] failing = {"x1", "", "-", "($"};
        for (String text : failing) {
            try {
                formats[7].parse(text);
            } catch (ParseException e) {
                System.out.println(e.getMessage() + " at " + e.getErrorOffset());
            }
        }
        try {
            System.out.println(formats[0].parseObject("  7"));
        } catch (ParseException e) {
            System.out.println(e.getMessage() + " at " + e.getErrorOffset());
        }

        // what is formatted reads back to the same value
        double[] doubles = {0.1, -2.5e-7, 1234567.891, 1e21, -Double.MAX_VALUE, Double.MIN_VALUE};
        DecimalFormat exact = new DecimalFormat("0.################E0", us);
        DecimalFormat wide = new DecimalFormat("#,##0.####################", us);
        for (double d : doubles) {
            try {
                Number a = exact.parse(exact.format(d));
                Number b = wide.parse(wide.format(d));
                System.out.println(d + " " + exact.format(d) + " -> " + a + " | " + wide.format(d) + " -> " + b);
            } catch (ParseException e) {
                System.out.println(d + " " + e.getMessage());
            }
        }
        NumberFormat fr = NumberFormat.getInstance(Locale.FRANCE);
        try {
            System.out.println(fr.parse("1\u00a0234,56") + " " + fr.parse("1 234,56") + " "
                    + NumberFormat.getPercentInstance(Locale.FRANCE).parse("12\u00a0%"));
        } catch (ParseException e) {
            System.out.println(e.getMessage());
        }
    }
}
