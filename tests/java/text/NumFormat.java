import java.math.BigDecimal;
import java.math.BigInteger;
import java.text.AttributedCharacterIterator;
import java.text.CharacterIterator;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.FieldPosition;
import java.text.NumberFormat;
import java.util.Locale;
import java.util.Map;
import java.util.TreeMap;

/* DecimalFormat patterns over a table of values, pattern round trips, fields and bad patterns. */
public class NumFormat {
    static final String[] PATTERNS = {
        "#,##0.###", "0.00", "#,##0.00", "#,##,###", "#", "#.#", ".##", "#.", "000,000.0000", "0.#;(0.#)",
        "'#'#", "#%", "#,##0.0#%", "#\u2030", "\u00a4#,##0.00", "\u00a4\u00a4 0.00", "#'''x'", "-#", "#,##0.0#;-#",
        "#,##0.0#;(#)x", "0;0", "abc", "E0", "#0E0", "##0.##E0", "##0.#####E0", "00.###E0", "0.###E0", "0.0E00",
        "#E0", "##E0", "0E0", "#.##E0", "#,##0.0E0", "0.00E0;(#)", "0.00\u00a4;\u00a4-0.00", "#,##0 'text''s'",
    };

    static final Object[] VALUES = {
        0, 1, -1, 12345, 123456, -987654321, Long.MIN_VALUE, Long.MAX_VALUE, 0.0, -0.0, 0.5, -0.5, 0.00123,
        -0.0001, 2.675, 1.005, 0.125, 123456789.125, 1e300, -1.5e-300, Double.MAX_VALUE, Double.MIN_VALUE,
        Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, 3.4f, new BigDecimal("-0.0001"),
        new BigDecimal("123456789012345678901234567890.987654321"), new BigDecimal("1E+5"),
        new BigInteger("-123456789012345678901234567890"), new BigInteger("42"), (short) -7, (byte) 9,
    };

    public static void main(String[] args) {
        DecimalFormatSymbols us = DecimalFormatSymbols.getInstance(Locale.US);
        for (String pattern : PATTERNS) {
            DecimalFormat f = new DecimalFormat(pattern, us);
            StringBuilder line = new StringBuilder(pattern).append(" -> ").append(f.toPattern())
                    .append(" int ").append(f.getMinimumIntegerDigits()).append('/').append(f.getMaximumIntegerDigits())
                    .append(" frac ").append(f.getMinimumFractionDigits()).append('/').append(f.getMaximumFractionDigits())
                    .append(" group ").append(f.getGroupingSize()).append(f.isGroupingUsed() ? "+" : "-")
                    .append(" mult ").append(f.getMultiplier()).append(" point ").append(f.isDecimalSeparatorAlwaysShown())
                    .append(" affixes [").append(f.getPositivePrefix()).append('|').append(f.getPositiveSuffix())
                    .append('|').append(f.getNegativePrefix()).append('|').append(f.getNegativeSuffix()).append(']');
            System.out.println(line);
            line.setLength(0);
            for (Object value : VALUES) {
                line.append(" [").append(f.format(value)).append(']');
            }
            System.out.println("   " + line);
            DecimalFormat again = new DecimalFormat(f.toPattern(), us);
            if (!again.equals(f) && !pattern.equals("E0")) {
                System.out.println("   round trip differs: " + again.toPattern());
            }
        }

        // digit limits set by hand
        DecimalFormat f = new DecimalFormat("#,##0.###", us);
        f.setMaximumIntegerDigits(2);
        f.setMinimumFractionDigits(5);
        System.out.println(f.toPattern() + " " + f.format(12345.678) + " " + f.format(7) + " " + f.getMaximumFractionDigits());
        f.setMinimumIntegerDigits(4);
        f.setMaximumFractionDigits(1);
        System.out.println(f.toPattern() + " " + f.format(12345.678) + " " + f.format(-7) + " " + f.getMinimumFractionDigits());
        f.setGroupingSize(2);
        f.setDecimalSeparatorAlwaysShown(true);
        f.setMaximumIntegerDigits(400);
        f.setMaximumFractionDigits(400);
        f.setMinimumFractionDigits(0);
        System.out.println(f.toPattern().length() + " " + f.format(1234567.25) + " " + f.format(Double.MIN_VALUE).length()
                + " " + f.format(new BigDecimal("1E-360")).length());
        f.setGroupingUsed(false);
        f.setMultiplier(-3);
        System.out.println(f.format(-5) + " " + f.format(2.5) + " " + f.format(Long.MIN_VALUE) + " "
                + f.format(new BigDecimal("1.5")) + " " + f.format(Double.POSITIVE_INFINITY));
        f.setPositivePrefix("+'");
        f.setNegativeSuffix("%neg");
        System.out.println(f.toPattern() + " " + f.format(-5) + " " + f.format(5));

        // symbols of one's own
        DecimalFormatSymbols odd = new DecimalFormatSymbols(Locale.US);
        odd.setZeroDigit('a');
        odd.setGroupingSeparator('_');
        odd.setDecimalSeparator(':');
        odd.setMinusSign('~');
        odd.setExponentSeparator("x10^");
        odd.setPercent('P');
        odd.setInfinity("INF");
        odd.setNaN("NAN");
        odd.setCurrencySymbol("CUR");
        odd.setInternationalCurrencySymbol("EUR");
        odd.setMonetaryDecimalSeparator('m');
        String[] oddPatterns = {"#,##0.0#", "0.0##E0", "#%", "\u00a4#0.00;\u00a4-#", "\u00a4\u00a4#"};
        for (String pattern : oddPatterns) {
            DecimalFormat g = new DecimalFormat(pattern, odd);
            System.out.println(pattern + " -> " + g.format(-12345.678) + " " + g.format(0.000123) + " "
                    + g.format(Double.NEGATIVE_INFINITY) + " " + g.format(Double.NaN) + " local " + g.toLocalizedPattern());
        }
        DecimalFormat localized = new DecimalFormat("", odd);
        localized.applyLocalizedPattern("#_##a:aa#;(#)");
        System.out.println(localized.toPattern() + " " + localized.format(-1234.5));

        // field positions, by id and by attribute, appended after existing text
        DecimalFormat g = new DecimalFormat("#,##0.0#;(#)%", us);
        Object[] fieldIds = {NumberFormat.INTEGER_FIELD, NumberFormat.FRACTION_FIELD, NumberFormat.Field.INTEGER,
            NumberFormat.Field.GROUPING_SEPARATOR, NumberFormat.Field.DECIMAL_SEPARATOR, NumberFormat.Field.PERCENT,
            NumberFormat.Field.SIGN, NumberFormat.Field.FRACTION};
        for (Object id : fieldIds) {
            FieldPosition pos = id instanceof Integer ? new FieldPosition((Integer) id)
                    : new FieldPosition((NumberFormat.Field) id);
            StringBuffer out = g.format(-12345.678, new StringBuffer("ab"), pos);
            System.out.println(out + " " + pos.getBeginIndex() + "-" + pos.getEndIndex() + " " + pos.getField());
        }
        System.out.println(new FieldPosition(NumberFormat.Field.SIGN, 3) + " " + NumberFormat.Field.EXPONENT_SIGN);

        // attributed output
        Object[][] iterated = {{"#,##0.0#E0;(#)%", -0.0012345}, {"#,##0.00;-#", -1234567.5}, {"\u00a4#,##0", 1234L},
            {"0.###E00\u2030", new BigDecimal("-123.456")}, {"#", Double.NaN}, {"-0", Double.POSITIVE_INFINITY}};
        for (Object[] row : iterated) {
            AttributedCharacterIterator it = new DecimalFormat((String) row[0], us).formatToCharacterIterator(row[1]);
            StringBuilder runs = new StringBuilder();
            for (char c = it.first(); c != CharacterIterator.DONE; c = it.next()) {
                runs.append(c).append(names(it.getAttributes())).append(it.getRunStart()).append('-')
                        .append(it.getRunLimit()).append(' ');
            }
            System.out.println(row[0] + ": " + runs + it.getAllAttributeKeys().size());
        }

        // bad patterns and bad arguments
        String[] bad = {"0.#0", "0#", "#.#.#", "0E", "#%%", "#\u2030%", "#,##0,", "'abc", ";#", "#0,", "##0.##E0.0",
            "#,##0.0;(#);x"};
        for (String pattern : bad) {
            try {
                System.out.println(pattern + " -> " + new DecimalFormat(pattern, us).toPattern());
            } catch (IllegalArgumentException e) {
                System.out.println(e.getMessage());
            }
        }
        try {
            new DecimalFormat("0", us).format("12");
        } catch (IllegalArgumentException e) {
            System.out.println("string: " + e.getMessage());
        }
        try {
            new DecimalFormat("0", us).formatToCharacterIterator(null);
        } catch (NullPointerException e) {
            System.out.println("null: NullPointerException");
        }
    }

    static String names(Map<AttributedCharacterIterator.Attribute, Object> attributes) {
        Map<String, String> sorted = new TreeMap<String, String>();
        for (Map.Entry<AttributedCharacterIterator.Attribute, Object> e : attributes.entrySet()) {
            sorted.put(e.getKey().toString().replace("java.text.NumberFormat$Field", ""),
                    e.getValue() == e.getKey() ? "=" : String.valueOf(e.getValue()));
        }
        return sorted.toString();
    }
}
