// expected: vm
import java.math.BigDecimal;
import java.math.RoundingMode;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.util.Locale;

/*
 * Values far below the last digit shown still round by their mode: RoundingMode.UP "always
 * increments the digit prior to a non-zero discarded fraction", and UNNECESSARY throws when a
 * non-zero fraction would be discarded. (The host's Java 17 prints these as zero.)
 */
public class NumRoundTiny {
    public static void main(String[] args) {
        Object[] values = {0.001, -0.001, 0.0049, 1e-20, new BigDecimal("-0.05"),
            new BigDecimal("0.0500000000000000000001")};
        RoundingMode[] modes = {RoundingMode.UP, RoundingMode.CEILING, RoundingMode.FLOOR, RoundingMode.HALF_UP,
            RoundingMode.UNNECESSARY};
        for (String pattern : new String[] {"0", "0.0"}) {
            DecimalFormat f = new DecimalFormat(pattern, DecimalFormatSymbols.getInstance(Locale.US));
            for (RoundingMode mode : modes) {
                f.setRoundingMode(mode);
                StringBuilder line = new StringBuilder(pattern + " " + mode + ":");
                for (Object value : values) {
                    try {
                        String text = f.format(value);
                        line.append(' ').append(text);
                    } catch (ArithmeticException e) {
                        line.append(" !");
                    }
                }
                System.out.println(line);
            }
        }
    }
}
