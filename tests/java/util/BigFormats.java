import java.math.*;
import java.util.*;

/* Formatter with BigInteger (d, o, x) and BigDecimal (e, f, g): flags, widths, precision with
 * half-up rounding, zero, negative, huge and tiny values, and locales' separators. */
public class BigFormats {
    static void show(Locale l, String format, Object arg) {
        String result;
        try {
            result = "[" + new Formatter(l).format(format, arg) + "]";
        } catch (IllegalFormatException e) {
            result = e.getClass().getName();
        }
        System.out.println((l == null ? "-" : l.toString()) + " " + format + " " + arg + " -> " + result);
    }

    public static void main(String[] args) {
        BigInteger[] integers = {
            BigInteger.ZERO, new BigInteger("7"), new BigInteger("-7"), new BigInteger("1234567"),
            new BigInteger("-1234567"), new BigInteger("123456789012345678901234567890"),
            new BigInteger("-98765432109876543210987654321"),
        };
        String[] integerFormats = {
            "%d", "%,d", "%(d", "%+d", "% d", "%015d", "%-15d|", "%,(d", "%+,020d", "%(,020d", "% ,d",
            "%o", "%#o", "%x", "%#x", "%X", "%#X", "%+x", "%(x", "% o", "%#020x", "%-#12o|", "%(#x",
        };
        for (BigInteger value : integers) {
            for (String format : integerFormats) {
                show(Locale.US, format, value);
            }
        }
        BigDecimal[] decimals = {
            BigDecimal.ZERO, new BigDecimal("0.000"), new BigDecimal("1"), new BigDecimal("-1.5"),
            new BigDecimal("2.5"), new BigDecimal("0.0005"), new BigDecimal("0.00049999"),
            new BigDecimal("1234567.891"), new BigDecimal("-1234567.8915"), new BigDecimal("999.9995"),
            new BigDecimal("99999.95"), new BigDecimal("0.000123456"), new BigDecimal("0.0001"),
            new BigDecimal("0.00009999995"), new BigDecimal("1E+3"), new BigDecimal("-1.23E-20"),
            new BigDecimal("12345678901234567890123456789.987654321"),
            new BigDecimal("9.999999999999999999999E+400"), new BigDecimal("1E-400"),
            new BigDecimal("123456.5"), new BigDecimal("0.1"), new BigDecimal("0E+3"),
        };
        String[] decimalFormats = {
            "%f", "%.3f", "%.0f", "%#.0f", "%.20f", "%,f", "%,.2f", "%(.2f", "%+.1f", "% .1f", "%015.3f",
            "%-15.3f|", "%(,020.2f", "%e", "%.3e", "%.0e", "%#.0e", "%E", "%+.2e", "%(015.2e", "%-14.2E|",
            "%g", "%.3g", "%.0g", "%.10g", "%G", "%,g", "%,.8g", "%(g", "%+015.4g", "% .2g", "%-14.3G|",
        };
        for (BigDecimal value : decimals) {
            for (String format : decimalFormats) {
                show(Locale.US, format, value);
            }
        }
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE, null};
        String[][] localeFormats = {{"%,d", "%,015d", "%(,d"}, {"%,.2f", "%,.3g", "%.3e", "%,(f", "%,020.1f"}};
        Object[][] localeValues = {
            {new BigInteger("-1234567890123"), new BigInteger("999")},
            {new BigDecimal("-1234567.8915"), new BigDecimal("0.5")},
        };
        for (Locale l : locales) {
            for (int kind = 0; kind < 2; kind++) {
                for (String format : localeFormats[kind]) {
                    for (Object value : localeValues[kind]) {
                        show(l, format, value);
                    }
                }
            }
        }
        // flags and conversions the table does not allow
        String[] wrong = {"%#d", "%,o", "%,x", "%.2d", "%#g", "%,e", "%+ d", "%-d", "%05", "%c", "%a"};
        for (String format : wrong) {
            show(Locale.US, format, new BigInteger("42"));
            show(Locale.US, format, new BigDecimal("42.5"));
        }
        show(Locale.US, "%d", new BigDecimal("1"));
        show(Locale.US, "%f", new BigInteger("1"));
        show(Locale.US, "%e", new BigInteger("1"));
        show(Locale.US, "%x", new BigDecimal("1"));
    }
}
