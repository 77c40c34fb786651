import java.math.BigDecimal;
import java.math.RoundingMode;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.NumberFormat;
import java.util.Locale;

/* Every rounding mode over doubles, longs and decimals, in fixed and exponent patterns. */
public class NumRound {
    public static void main(String[] args) {
        Object[] values = {5.5, 2.5, 1.6, 1.1, 1.0, -1.0, -1.1, -1.6, -2.5, -5.5, 0.125, 0.135, 2.675, 1.005, 0.15,
            0.35, 0.45, -0.45, 0.995, 9.995, 99999.5, -0.0, 1234567L, -7L, new BigDecimal("2.5"),
            new BigDecimal("-0.5"), new BigDecimal("0.5000000000000000000001"), new BigDecimal("123.45")};
        String[] patterns = {"0", "0.0", "0.00", "#,##0.#", "0.0E0", "##0.##E0", "#%"};
        DecimalFormatSymbols us = DecimalFormatSymbols.getInstance(Locale.US);
        for (String pattern : patterns) {
            DecimalFormat f = new DecimalFormat(pattern, us);
            System.out.println(pattern + " default " + f.getRoundingMode());
            for (RoundingMode mode : RoundingMode.values()) {
                f.setRoundingMode(mode);
                StringBuilder line = new StringBuilder("  ").append(mode).append(':');
                for (Object value : values) {
                    try {
                        line.append(' ').append(f.format(value));
                    } catch (ArithmeticException e) {
                        line.append(" !");
                    }
                }
                System.out.println(line);
            }
        }
        DecimalFormat f = new DecimalFormat("0.00", us);
        f.setRoundingMode(RoundingMode.UNNECESSARY);
        System.out.println(f.format(1.25) + " " + f.format(-3L) + " " + f.format(new BigDecimal("7.10")));
        try {
            f.format(1.255);
        } catch (ArithmeticException e) {
            System.out.println(e.getMessage());
        }
        try {
            f.setRoundingMode(null);
        } catch (NullPointerException e) {
            System.out.println("null mode refused");
        }
        NumberFormat integer = NumberFormat.getIntegerInstance(Locale.US);
        System.out.println(integer.format(2.5) + " " + integer.format(3.5) + " " + integer.format(-2.5) + " "
                + integer.getRoundingMode() + " " + ((DecimalFormat) integer).toPattern());
    }
}
