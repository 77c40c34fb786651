/* An RSA public key: modulus and public exponent, encoded as X.509 SubjectPublicKeyInfo. */
package norq.security.provider;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.interfaces.RSAPublicKey;
import norq.security.der.AlgorithmId;

final class RSAPublicKeyImpl implements RSAPublicKey {
    private static final long serialVersionUID = 3139524458386530787L;

    private final BigInteger modulus;
    private final BigInteger publicExponent;
    private final byte[] encoded;

    RSAPublicKeyImpl(BigInteger modulus, BigInteger publicExponent) throws InvalidKeyException {
        RSACore.checkPublic(modulus, publicExponent);
        this.modulus = modulus;
        this.publicExponent = publicExponent;
        this.encoded = KeyEncoding.publicKeyInfo(new AlgorithmId(AlgorithmId.RSA),
                KeyEncoding.sequenceOf(new BigInteger[] {modulus, publicExponent}));
    }

    static RSAPublicKeyImpl decode(byte[] encoded) throws InvalidKeyException {
        KeyEncoding.Decoded d = KeyEncoding.decodePublic(encoded, AlgorithmId.RSA);
        BigInteger[] values;
        try {
            values = KeyEncoding.integers(d.key, 2);
        } catch (IOException e) {
            throw KeyEncoding.invalid("Invalid RSA public key", e);
        }
        return new RSAPublicKeyImpl(values[0], values[1]);
    }

    public BigInteger getModulus() {
        return modulus;
    }

    public BigInteger getPublicExponent() {
        return publicExponent;
    }

    public String getAlgorithm() {
        return "RSA";
    }

    public String getFormat() {
        return "X.509";
    }

    public byte[] getEncoded() {
        return (byte[]) encoded.clone();
    }

    /** Serialized as a KeyRep, which makes the key again through the key factory. */
    private Object writeReplace() throws java.io.ObjectStreamException {
        return new java.security.KeyRep(java.security.KeyRep.Type.PUBLIC, getAlgorithm(), getFormat(), getEncoded());
    }

    public boolean equals(Object o) {
        return KeyEncoding.equalKeys(this, o);
    }

    public int hashCode() {
        return KeyEncoding.hash(this);
    }

    public String toString() {
        return "RSA public key, " + modulus.bitLength() + " bits\n  modulus: " + modulus
                + "\n  public exponent: " + publicExponent;
    }
}
