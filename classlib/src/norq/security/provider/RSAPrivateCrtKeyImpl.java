/*
 * An RSA private key with its CRT values, encoded as PKCS #8 around the PKCS #1 RSAPrivateKey
 * structure (version 0, two primes). toString names the size only: the values are secret.
 */
package norq.security.provider;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.interfaces.RSAPrivateCrtKey;
import norq.security.der.AlgorithmId;

final class RSAPrivateCrtKeyImpl implements RSAPrivateCrtKey {
    private static final long serialVersionUID = -1326088454257084918L;

    private final BigInteger n;
    private final BigInteger e;
    private final BigInteger d;
    private final BigInteger p;
    private final BigInteger q;
    private final BigInteger pe;
    private final BigInteger qe;
    private final BigInteger coeff;
    private final byte[] encoded;

    RSAPrivateCrtKeyImpl(BigInteger n, BigInteger e, BigInteger d, BigInteger p, BigInteger q, BigInteger pe,
            BigInteger qe, BigInteger coeff) throws InvalidKeyException {
        RSACore.checkPrivate(n, d);
        BigInteger[] values = {BigInteger.ZERO, n, e, d, p, q, pe, qe, coeff};
        for (int i = 0; i < values.length; i++) {
            if (values[i] == null) {
                throw new InvalidKeyException("Missing RSA private key value");
            }
        }
        this.n = n;
        this.e = e;
        this.d = d;
        this.p = p;
        this.q = q;
        this.pe = pe;
        this.qe = qe;
        this.coeff = coeff;
        this.encoded = KeyEncoding.privateKeyInfo(new AlgorithmId(AlgorithmId.RSA), KeyEncoding.sequenceOf(values));
    }

    /**
     * A PKCS #8 RSA key: a CRT key when the CRT values are there, else a plain one (the
     * encoding of a key without them holds zeros in their places).
     */
    static java.security.interfaces.RSAPrivateKey decode(byte[] encoded) throws InvalidKeyException {
        KeyEncoding.Decoded decoded = KeyEncoding.decodePrivate(encoded, AlgorithmId.RSA);
        BigInteger[] v;
        try {
            v = KeyEncoding.integers(decoded.key, 9);
        } catch (IOException ex) {
            throw KeyEncoding.invalid("Invalid RSA private key", ex);
        }
        if (v[0].signum() != 0) {
            throw new InvalidKeyException("Invalid RSA private key: version " + v[0]);
        }
        if (v[2].signum() == 0 || v[4].signum() == 0 || v[5].signum() == 0 || v[6].signum() == 0
                || v[7].signum() == 0 || v[8].signum() == 0) {
            return new RSAPrivateKeyImpl(v[1], v[3]);
        }
        return new RSAPrivateCrtKeyImpl(v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    }

    public BigInteger getModulus() {
        return n;
    }

    public BigInteger getPublicExponent() {
        return e;
    }

    public BigInteger getPrivateExponent() {
        return d;
    }

    public BigInteger getPrimeP() {
        return p;
    }

    public BigInteger getPrimeQ() {
        return q;
    }

    public BigInteger getPrimeExponentP() {
        return pe;
    }

    public BigInteger getPrimeExponentQ() {
        return qe;
    }

    public BigInteger getCrtCoefficient() {
        return coeff;
    }

    public String getAlgorithm() {
        return "RSA";
    }

    public String getFormat() {
        return "PKCS#8";
    }

    public byte[] getEncoded() {
        return (byte[]) encoded.clone();
    }

    /** Serialized as a KeyRep, which makes the key again through the key factory. */
    private Object writeReplace() throws java.io.ObjectStreamException {
        return new java.security.KeyRep(java.security.KeyRep.Type.PRIVATE, getAlgorithm(), getFormat(), getEncoded());
    }

    public boolean equals(Object o) {
        return KeyEncoding.equalKeys(this, o);
    }

    public int hashCode() {
        return KeyEncoding.hash(this);
    }

    public String toString() {
        return "RSA private CRT key, " + n.bitLength() + " bits";
    }
}
