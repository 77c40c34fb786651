/*
 * The DSA key classes: public y and private x with their domain parameters, encoded as X.509
 * SubjectPublicKeyInfo and PKCS #8 with the parameters as Dss-Parms in the algorithm identifier.
 */
package norq.security.provider;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.interfaces.DSAParams;
import java.security.interfaces.DSAPrivateKey;
import java.security.interfaces.DSAPublicKey;
import java.security.spec.DSAParameterSpec;
import norq.security.der.AlgorithmId;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;

final class DSAKeys {
    private DSAKeys() {
    }

    static AlgorithmId algorithm(DSAParams params) {
        return new AlgorithmId(AlgorithmId.DSA, KeyEncoding.sequenceOf(
                new BigInteger[] {params.getP(), params.getQ(), params.getG()}));
    }

    static DSAParams params(KeyEncoding.Decoded d) throws InvalidKeyException {
        byte[] encoded = d.algorithm.getEncodedParams();
        if (encoded == null) {
            throw new InvalidKeyException("DSA key without domain parameters");
        }
        try {
            BigInteger[] pqg = KeyEncoding.integers(encoded, 3);
            return checked(pqg[0], pqg[1], pqg[2]);
        } catch (IOException e) {
            throw KeyEncoding.invalid("Invalid DSA parameters", e);
        }
    }

    static DSAParams checked(BigInteger p, BigInteger q, BigInteger g) throws InvalidKeyException {
        if (p == null || q == null || g == null) {
            throw new InvalidKeyException("Missing DSA parameter");
        }
        if (p.signum() <= 0 || q.signum() <= 0 || g.signum() <= 0) {
            throw new InvalidKeyException("DSA parameters must be positive");
        }
        return new DSAParameterSpec(p, q, g);
    }

    static BigInteger integer(byte[] encoded) throws InvalidKeyException {
        try {
            BigInteger v = new DerValue(encoded).getBigInteger();
            if (v.signum() <= 0) {
                throw new InvalidKeyException("DSA key value must be positive");
            }
            return v;
        } catch (IOException e) {
            throw KeyEncoding.invalid("Invalid DSA key", e);
        }
    }

    static final class Public implements DSAPublicKey {
        private static final long serialVersionUID = -2994193307391104133L;

        private final BigInteger y;
        private final DSAParams params;
        private final byte[] encoded;

        Public(BigInteger y, DSAParams params) throws InvalidKeyException {
            if (y == null || y.signum() <= 0) {
                throw new InvalidKeyException("DSA public value must be positive");
            }
            this.y = y;
            this.params = checked(params.getP(), params.getQ(), params.getG());
            this.encoded = KeyEncoding.publicKeyInfo(algorithm(this.params),
                    new DerWriter().putInteger(y).toByteArray());
        }

        static Public decode(byte[] encoded) throws InvalidKeyException {
            KeyEncoding.Decoded d = KeyEncoding.decodePublic(encoded, AlgorithmId.DSA);
            return new Public(integer(d.key), params(d));
        }

        public BigInteger getY() {
            return y;
        }

        public DSAParams getParams() {
            return params;
        }

        public String getAlgorithm() {
            return "DSA";
        }

        public String getFormat() {
            return "X.509";
        }

        public byte[] getEncoded() {
            return (byte[]) encoded.clone();
        }

        /** Serialized as a KeyRep, which makes the key again through the key factory. */
        private Object writeReplace() throws java.io.ObjectStreamException {
            return new java.security.KeyRep(java.security.KeyRep.Type.PUBLIC, getAlgorithm(), getFormat(),
                    getEncoded());
        }

        public boolean equals(Object o) {
            return KeyEncoding.equalKeys(this, o);
        }

        public int hashCode() {
            return KeyEncoding.hash(this);
        }

        public String toString() {
            return "DSA public key\n  y: " + y.toString(16) + "\n  p: " + params.getP().toString(16) + "\n  q: "
                    + params.getQ().toString(16) + "\n  g: " + params.getG().toString(16);
        }
    }

    static final class Private implements DSAPrivateKey {
        private static final long serialVersionUID = -4716227376402418012L;

        private final BigInteger x;
        private final DSAParams params;
        private final byte[] encoded;

        Private(BigInteger x, DSAParams params) throws InvalidKeyException {
            if (x == null || x.signum() <= 0) {
                throw new InvalidKeyException("DSA private value must be positive");
            }
            this.x = x;
            this.params = checked(params.getP(), params.getQ(), params.getG());
            this.encoded = KeyEncoding.privateKeyInfo(algorithm(this.params),
                    new DerWriter().putInteger(x).toByteArray());
        }

        static Private decode(byte[] encoded) throws InvalidKeyException {
            KeyEncoding.Decoded d = KeyEncoding.decodePrivate(encoded, AlgorithmId.DSA);
            return new Private(integer(d.key), params(d));
        }

        public BigInteger getX() {
            return x;
        }

        public DSAParams getParams() {
            return params;
        }

        public String getAlgorithm() {
            return "DSA";
        }

        public String getFormat() {
            return "PKCS#8";
        }

        public byte[] getEncoded() {
            return (byte[]) encoded.clone();
        }

        /** Serialized as a KeyRep, which makes the key again through the key factory. */
        private Object writeReplace() throws java.io.ObjectStreamException {
            return new java.security.KeyRep(java.security.KeyRep.Type.PRIVATE, getAlgorithm(), getFormat(),
                    getEncoded());
        }

        public boolean equals(Object o) {
            return KeyEncoding.equalKeys(this, o);
        }

        public int hashCode() {
            return KeyEncoding.hash(this);
        }

        public String toString() {
            return "DSA private key, " + params.getP().bitLength() + " bits";
        }
    }
}
