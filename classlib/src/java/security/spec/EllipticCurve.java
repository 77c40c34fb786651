/*
 * The curve y^2 = x^3 + ax + b over a prime field, or y^2 + xy = x^3 + ax^2 + b over a binary
 * field; a and b must be elements of the field. The optional seed is not part of equality.
 */
package java.security.spec;

import java.math.BigInteger;

public class EllipticCurve {
    private final ECField field;
    private final BigInteger a;
    private final BigInteger b;
    private final byte[] seed; // null: none

    public EllipticCurve(ECField field, BigInteger a, BigInteger b) {
        this(field, a, b, null);
    }

    public EllipticCurve(ECField field, BigInteger a, BigInteger b, byte[] seed) {
        if (field == null) {
            throw new NullPointerException("field is null");
        }
        if (a == null) {
            throw new NullPointerException("first coefficient is null");
        }
        if (b == null) {
            throw new NullPointerException("second coefficient is null");
        }
        checkElement(field, a, "a");
        checkElement(field, b, "b");
        this.field = field;
        this.a = a;
        this.b = b;
        this.seed = seed == null ? null : (byte[]) seed.clone();
    }

    private static void checkElement(ECField field, BigInteger value, String name) {
        boolean inField;
        if (field instanceof ECFieldFp) {
            inField = value.signum() >= 0 && value.compareTo(((ECFieldFp) field).getP()) < 0;
        } else if (field instanceof ECFieldF2m) {
            inField = value.signum() >= 0 && value.bitLength() <= ((ECFieldF2m) field).getM();
        } else {
            inField = true;
        }
        if (!inField) {
            throw new IllegalArgumentException(name + " is not null and not in field");
        }
    }

    public ECField getField() {
        return field;
    }

    public BigInteger getA() {
        return a;
    }

    public BigInteger getB() {
        return b;
    }

    public byte[] getSeed() {
        return seed == null ? null : (byte[]) seed.clone();
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof EllipticCurve)) {
            return false;
        }
        EllipticCurve other = (EllipticCurve) obj;
        return field.equals(other.field) && a.equals(other.a) && b.equals(other.b);
    }

    public int hashCode() {
        return field.hashCode() << 6 ^ a.hashCode() << 4 ^ b.hashCode() << 2;
    }
}
