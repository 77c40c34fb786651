/*
 * An RSA private key of modulus and private exponent only; its PKCS #8 encoding holds zeros
 * for the public exponent and the CRT values, which it does not know.
 */
package norq.security.provider;

import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.interfaces.RSAPrivateKey;
import norq.security.der.AlgorithmId;

final class RSAPrivateKeyImpl implements RSAPrivateKey {
    private static final long serialVersionUID = -33106691987952810L;

    private final BigInteger n;
    private final BigInteger d;
    private final byte[] encoded;

    RSAPrivateKeyImpl(BigInteger n, BigInteger d) throws InvalidKeyException {
        RSACore.checkPrivate(n, d);
        this.n = n;
        this.d = d;
        BigInteger z = BigInteger.ZERO;
        this.encoded = KeyEncoding.privateKeyInfo(new AlgorithmId(AlgorithmId.RSA),
                KeyEncoding.sequenceOf(new BigInteger[] {z, n, z, d, z, z, z, z, z}));
    }

    public BigInteger getModulus() {
        return n;
    }

    public BigInteger getPrivateExponent() {
        return d;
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
        return "RSA private key, " + n.bitLength() + " bits";
    }
}
