/*
 * A number of significant digits and a rounding mode for BigDecimal operations; precision 0
 * means exact (unlimited). Immutable; the serialized form is the two fields.
 */
package java.math;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;

public final class MathContext implements java.io.Serializable {
    private static final long serialVersionUID = 5579720004786848255L;

    public static final MathContext UNLIMITED = new MathContext(0, RoundingMode.HALF_UP);
    public static final MathContext DECIMAL32 = new MathContext(7, RoundingMode.HALF_EVEN);
    public static final MathContext DECIMAL64 = new MathContext(16, RoundingMode.HALF_EVEN);
    public static final MathContext DECIMAL128 = new MathContext(34, RoundingMode.HALF_EVEN);

    private static final String PRECISION = "precision=";
    private static final String MODE = " roundingMode=";

    final int precision;
    final RoundingMode roundingMode;

    public MathContext(int setPrecision) {
        this(setPrecision, RoundingMode.HALF_UP);
    }

    public MathContext(int setPrecision, RoundingMode setRoundingMode) {
        if (setPrecision < 0) {
            throw new IllegalArgumentException("Digits < 0");
        }
        if (setRoundingMode == null) {
            throw new NullPointerException("null RoundingMode");
        }
        precision = setPrecision;
        roundingMode = setRoundingMode;
    }

    /** Exactly the form toString makes: "precision=N roundingMode=MODE". */
    public MathContext(String val) {
        if (val == null) {
            throw new NullPointerException("null String");
        }
        int digits;
        RoundingMode mode;
        try {
            if (!val.startsWith(PRECISION)) {
                throw new IllegalArgumentException();
            }
            int space = val.indexOf(' ', PRECISION.length());
            if (space < 0 || !val.startsWith(MODE, space)) {
                throw new IllegalArgumentException();
            }
            String number = val.substring(PRECISION.length(), space);
            digits = Integer.parseInt(number);
            mode = RoundingMode.valueOf(val.substring(space + MODE.length()));
        } catch (RuntimeException e) {
            throw new IllegalArgumentException("bad string format");
        }
        if (digits < 0) {
            throw new IllegalArgumentException("Digits < 0");
        }
        precision = digits;
        roundingMode = mode;
    }

    public int getPrecision() {
        return precision;
    }

    public RoundingMode getRoundingMode() {
        return roundingMode;
    }

    public boolean equals(Object x) {
        if (!(x instanceof MathContext)) {
            return false;
        }
        MathContext other = (MathContext) x;
        return precision == other.precision && roundingMode == other.roundingMode;
    }

    public int hashCode() {
        return roundingMode.hashCode() + (precision << 2);
    }

    public String toString() {
        return PRECISION + precision + MODE + roundingMode;
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (precision < 0) {
            throw new InvalidObjectException("MathContext: invalid digits in stream");
        }
        if (roundingMode == null) {
            throw new InvalidObjectException("MathContext: null roundingMode in stream");
        }
    }
}
