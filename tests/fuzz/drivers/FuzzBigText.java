// Driver of the bigtext fuzz target: the input's bytes as ISO 8859-1 text for BigInteger (in
// base 10 and in the radix the first byte gives, 2 to 36 or refused) and for BigDecimal (plain
// and rounded to 16 digits). What parses must come back from its own text: toString(radix) for
// BigInteger, toString() for BigDecimal, both read again to an equal value (but for a decimal
// exponent beyond an int, which Java writes and does not read). Malformed text is
// refused with NumberFormatException only (ArithmeticException for an exponent out of range);
// anything else that escapes is a finding.
import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;

public class FuzzBigText {
    public static void fuzz(byte[] data) throws Exception {
        if (data.length == 0) {
            return;
        }
        int radix = data[0] & 0xff;
        String text = new String(data, 1, data.length - 1, "ISO-8859-1");
        integer(text, 10);
        if (radix >= 2 && radix <= 36) {
            integer(text, radix);
        } else {
            try {
                new BigInteger(text, radix);
                throw new AssertionError("radix " + radix + " taken");
            } catch (NumberFormatException e) {
                // refused
            }
        }
        decimal(text);
    }

    private static void integer(String text, int radix) {
        BigInteger value;
        try {
            value = new BigInteger(text, radix);
        } catch (NumberFormatException e) {
            return;
        }
        String back = value.toString(radix);
        if (!new BigInteger(back, radix).equals(value)) {
            throw new AssertionError(text + " in radix " + radix + " came back as " + back);
        }
        if (!new BigInteger(value.toString()).equals(value) || !new BigInteger(value.toByteArray()).equals(value)) {
            throw new AssertionError(text + " in radix " + radix + " lost in base 10 or in bytes");
        }
        value.bitLength();
        value.bitCount();
        value.doubleValue();
    }

    private static void decimal(String text) {
        BigDecimal value;
        try {
            value = new BigDecimal(text);
        } catch (NumberFormatException e) {
            return;
        }
        String back = value.toString();
        BigDecimal again;
        try {
            again = new BigDecimal(back);
        } catch (NumberFormatException e) {
            // A value whose exponent in scientific notation lies beyond an int is written with
            // that exponent, which Java's parser refuses: only such a value may fail here.
            long exponent = (long) value.precision() - value.scale() - 1;
            if (exponent <= Integer.MAX_VALUE) {
                throw new AssertionError(text + " came back as " + back + ", which does not parse");
            }
            again = value;
        }
        if (!again.equals(value)) {
            throw new AssertionError(text + " came back as " + back);
        }
        value.toEngineeringString();
        value.precision();
        value.signum();
        value.doubleValue();
        value.floatValue();
        try {
            BigDecimal rounded = new BigDecimal(text, MathContext.DECIMAL64);
            if (rounded.precision() > 16) {
                throw new AssertionError(text + " rounded to " + rounded);
            }
            value.stripTrailingZeros();
            value.round(MathContext.DECIMAL32);
        } catch (ArithmeticException e) {
            // the exponent left the range of an int
        }
    }
}
