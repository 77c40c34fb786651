/*
 * The binary field of 2^m elements, in a normal basis (no reduction polynomial) or a
 * polynomial basis given by a trinomial or pentanomial x^m + x^k3 (+ x^k2 + x^k1) + 1.
 */
package java.security.spec;

import java.math.BigInteger;

public class ECFieldF2m implements ECField {
    private final int m;
    private final BigInteger rp; // null: normal basis
    private final int[] ks; // the middle exponents, highest first; null: normal basis

    /** A normal basis. */
    public ECFieldF2m(int m) {
        if (m <= 0) {
            throw new IllegalArgumentException("m is not positive");
        }
        this.m = m;
        this.rp = null;
        this.ks = null;
    }

    public ECFieldF2m(int m, BigInteger rp) {
        if (m <= 0) {
            throw new IllegalArgumentException("m is not positive");
        }
        int bits = rp.bitCount();
        if (rp.signum() != 1 || !rp.testBit(0) || rp.bitLength() != m + 1 || (bits != 3 && bits != 5)) {
            throw new IllegalArgumentException("rp does not represent a valid reduction polynomial");
        }
        this.m = m;
        this.rp = rp;
        this.ks = new int[bits - 2];
        int k = 0;
        for (int i = m - 1; i > 0; i--) {
            if (rp.testBit(i)) {
                ks[k++] = i;
            }
        }
    }

    public ECFieldF2m(int m, int[] ks) {
        if (m <= 0) {
            throw new IllegalArgumentException("m is not positive");
        }
        if (ks.length != 1 && ks.length != 3) {
            throw new IllegalArgumentException("length of ks is neither 1 nor 3");
        }
        for (int i = 0; i < ks.length; i++) {
            if (ks[i] < 1 || ks[i] > m - 1) {
                throw new IllegalArgumentException("ks[" + i + "] is out of range");
            }
            if (i > 0 && ks[i] >= ks[i - 1]) {
                throw new IllegalArgumentException("values in ks are not in descending order");
            }
        }
        this.m = m;
        this.ks = (int[]) ks.clone();
        BigInteger poly = BigInteger.ONE.setBit(m);
        for (int i = 0; i < ks.length; i++) {
            poly = poly.setBit(ks[i]);
        }
        this.rp = poly;
    }

    /** m, the number of bits of a field element. */
    public int getFieldSize() {
        return m;
    }

    public int getM() {
        return m;
    }

    public BigInteger getReductionPolynomial() {
        return rp;
    }

    public int[] getMidTermsOfReductionPolynomial() {
        return ks == null ? null : (int[]) ks.clone();
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof ECFieldF2m)) {
            return false;
        }
        ECFieldF2m other = (ECFieldF2m) obj;
        return m == other.m && (rp == null ? other.rp == null : rp.equals(other.rp));
    }

    public int hashCode() {
        return m << 5 ^ (rp == null ? 0 : rp.hashCode());
    }
}
