/*
 * RSA signatures with PKCS #1 v1.5 padding: EM = 00 01 FF..FF 00 DigestInfo, signed with the
 * private primitive. Verification encodes the expected block itself and compares the whole
 * recovered block with it, so that no parsing of attacker-chosen padding takes place.
 */
package norq.security.provider;

import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.InvalidParameterException;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.PrivateKey;
import java.security.ProviderException;
import java.security.PublicKey;
import java.security.SignatureException;
import java.security.SignatureSpi;
import java.security.interfaces.RSAPrivateKey;
import java.security.interfaces.RSAPublicKey;
import norq.security.der.AlgorithmId;
import norq.security.der.DerWriter;
import norq.security.der.ObjectIdentifier;

public abstract class RSASignature extends SignatureSpi {
    private final String digestName;
    private final ObjectIdentifier digestOid;
    private MessageDigest md;
    private RSAPublicKey publicKey;
    private RSAPrivateKey privateKey;

    RSASignature(String digestName, ObjectIdentifier digestOid) {
        this.digestName = digestName;
        this.digestOid = digestOid;
    }

    public static final class MD5withRSA extends RSASignature {
        public MD5withRSA() {
            super("MD5", AlgorithmId.MD5);
        }
    }

    public static final class SHA1withRSA extends RSASignature {
        public SHA1withRSA() {
            super("SHA-1", AlgorithmId.SHA1);
        }
    }

    public static final class SHA256withRSA extends RSASignature {
        public SHA256withRSA() {
            super("SHA-256", AlgorithmId.SHA256);
        }
    }

    public static final class SHA384withRSA extends RSASignature {
        public SHA384withRSA() {
            super("SHA-384", AlgorithmId.SHA384);
        }
    }

    public static final class SHA512withRSA extends RSASignature {
        public SHA512withRSA() {
            super("SHA-512", AlgorithmId.SHA512);
        }
    }

    private MessageDigest digest() {
        if (md == null) {
            try {
                md = MessageDigest.getInstance(digestName);
            } catch (NoSuchAlgorithmException e) {
                throw new ProviderException("Message digest " + digestName + " not available", e);
            }
        }
        return md;
    }

    protected void engineInitVerify(PublicKey key) throws InvalidKeyException {
        if (key != null && !(key instanceof RSAPublicKey) && "RSA".equals(key.getAlgorithm())) {
            key = (PublicKey) new RSAKeyFactory().engineTranslateKey(key);  // an encoded key, e.g. a certificate's
        }
        if (!(key instanceof RSAPublicKey)) {
            throw new InvalidKeyException("Not an RSA public key: " + describe(key));
        }
        RSAPublicKey k = (RSAPublicKey) key;
        RSACore.checkPublic(k.getModulus(), k.getPublicExponent());
        publicKey = k;
        privateKey = null;
        digest().reset();
    }

    protected void engineInitSign(PrivateKey key) throws InvalidKeyException {
        if (key != null && !(key instanceof RSAPrivateKey) && "RSA".equals(key.getAlgorithm())) {
            key = (PrivateKey) new RSAKeyFactory().engineTranslateKey(key);
        }
        if (!(key instanceof RSAPrivateKey)) {
            throw new InvalidKeyException("Not an RSA private key: " + describe(key));
        }
        RSAPrivateKey k = (RSAPrivateKey) key;
        RSACore.checkPrivate(k.getModulus(), k.getPrivateExponent());
        privateKey = k;
        publicKey = null;
        digest().reset();
    }

    static String describe(Object key) {
        return key == null ? "null" : key.getClass().getName();
    }

    protected void engineUpdate(byte b) {
        digest().update(b);
    }

    protected void engineUpdate(byte[] b, int off, int len) {
        digest().update(b, off, len);
    }

    /** The encoded message block EM of length k for the digest just finished. */
    private byte[] encode(byte[] hash, int k) throws SignatureException {
        DerWriter info = new DerWriter();
        new AlgorithmId(digestOid).encode(info);
        info.putOctetString(hash);
        byte[] t = new DerWriter().putSequence(info).toByteArray();
        if (t.length + 11 > k) {
            throw new SignatureException("Key is too short for this signature algorithm");
        }
        byte[] em = new byte[k];
        em[1] = 1;
        for (int i = 2; i < k - t.length - 1; i++) {
            em[i] = (byte) 0xff;
        }
        System.arraycopy(t, 0, em, k - t.length, t.length);
        return em;
    }

    protected byte[] engineSign() throws SignatureException {
        if (privateKey == null) {
            throw new SignatureException("Not initialized for signing");
        }
        byte[] hash = digest().digest();
        BigInteger n = privateKey.getModulus();
        int k = RSACore.byteLength(n);
        byte[] em = encode(hash, k);
        BigInteger s = RSACore.privateOp(new BigInteger(1, em), privateKey);
        return RSACore.toBytes(s, k);
    }

    protected boolean engineVerify(byte[] sigBytes) throws SignatureException {
        if (publicKey == null) {
            throw new SignatureException("Not initialized for verification");
        }
        byte[] hash = digest().digest();
        BigInteger n = publicKey.getModulus();
        int k = RSACore.byteLength(n);
        if (sigBytes.length != k) {
            throw new SignatureException("Signature length not correct: got " + sigBytes.length
                    + " but was expecting " + k);
        }
        byte[] expected = encode(hash, k);
        BigInteger s = new BigInteger(1, sigBytes);
        if (s.compareTo(n) >= 0) {
            return false;
        }
        byte[] em = RSACore.toBytes(RSACore.publicOp(s, n, publicKey.getPublicExponent()), k);
        int difference = 0;
        for (int i = 0; i < k; i++) {
            difference |= em[i] ^ expected[i];
        }
        return difference == 0;
    }

    /** @deprecated */
    protected void engineSetParameter(String param, Object value) throws InvalidParameterException {
        throw new UnsupportedOperationException("setParameter() not supported");
    }

    /** @deprecated */
    protected Object engineGetParameter(String param) throws InvalidParameterException {
        throw new UnsupportedOperationException("getParameter() not supported");
    }

    /** The scheme takes no parameters: only null is accepted. */
    protected void engineSetParameter(java.security.spec.AlgorithmParameterSpec params)
            throws java.security.InvalidAlgorithmParameterException {
        if (params != null) {
            throw new java.security.InvalidAlgorithmParameterException("No parameters accepted");
        }
    }

    protected java.security.AlgorithmParameters engineGetParameters() {
        return null;
    }
}
