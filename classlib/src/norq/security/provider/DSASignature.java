/*
 * SHA1withDSA (FIPS 186-2): r = (g^k mod p) mod q, s = k^-1 (SHA-1(m) + x r) mod q with a fresh
 * k from the SecureRandom for every signature, encoded as the DER SEQUENCE { r, s }. Verification
 * reads that encoding as DER only (shortest lengths, minimal integers, no trailing bytes), so a
 * signature has one accepted encoding; an r or s of 0 or q and above is a bad
 * encoding (SignatureException), a negative one simply does not verify.
 */
package norq.security.provider;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.InvalidParameterException;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.PrivateKey;
import java.security.ProviderException;
import java.security.PublicKey;
import java.security.SecureRandom;
import java.security.SignatureException;
import java.security.SignatureSpi;
import java.security.interfaces.DSAParams;
import java.security.interfaces.DSAPrivateKey;
import java.security.interfaces.DSAPublicKey;

public final class DSASignature extends SignatureSpi {
    private final MessageDigest md;
    private DSAPublicKey publicKey;
    private DSAPrivateKey privateKey;

    public DSASignature() {
        try {
            md = MessageDigest.getInstance("SHA-1");
        } catch (NoSuchAlgorithmException e) {
            throw new ProviderException("SHA-1 not available", e);
        }
    }

    protected void engineInitVerify(PublicKey key) throws InvalidKeyException {
        if (key != null && !(key instanceof DSAPublicKey) && "DSA".equals(key.getAlgorithm())) {
            key = (PublicKey) new DSAKeyFactory().engineTranslateKey(key);  // an encoded key, e.g. a certificate's
        }
        if (!(key instanceof DSAPublicKey)) {
            throw new InvalidKeyException("Not a DSA public key: " + RSASignature.describe(key));
        }
        DSAPublicKey k = (DSAPublicKey) key;
        checkParams(k.getParams());
        publicKey = k;
        privateKey = null;
        md.reset();
    }

    protected void engineInitSign(PrivateKey key) throws InvalidKeyException {
        if (key != null && !(key instanceof DSAPrivateKey) && "DSA".equals(key.getAlgorithm())) {
            key = (PrivateKey) new DSAKeyFactory().engineTranslateKey(key);
        }
        if (!(key instanceof DSAPrivateKey)) {
            throw new InvalidKeyException("Not a DSA private key: " + RSASignature.describe(key));
        }
        DSAPrivateKey k = (DSAPrivateKey) key;
        checkParams(k.getParams());
        privateKey = k;
        publicKey = null;
        md.reset();
    }

    private static void checkParams(DSAParams params) throws InvalidKeyException {
        if (params == null) {
            throw new InvalidKeyException("DSA key without domain parameters");
        }
        DSAKeys.checked(params.getP(), params.getQ(), params.getG());
        if (params.getQ().bitLength() > 160) {
            throw new InvalidKeyException("DSA q longer than 160 bits does not fit SHA1withDSA");
        }
    }

    protected void engineUpdate(byte b) {
        md.update(b);
    }

    protected void engineUpdate(byte[] b, int off, int len) {
        md.update(b, off, len);
    }

    protected byte[] engineSign() throws SignatureException {
        if (privateKey == null) {
            throw new SignatureException("Not initialized for signing");
        }
        DSAParams params = privateKey.getParams();
        BigInteger p = params.getP();
        BigInteger q = params.getQ();
        BigInteger g = params.getG();
        BigInteger x = privateKey.getX();
        BigInteger h = new BigInteger(1, md.digest());
        SecureRandom random = appRandom != null ? appRandom : new SecureRandom();
        for (;;) {
            BigInteger k = DSAKeyPairGenerator.randomBelow(q, random);
            BigInteger r = g.modPow(k, p).mod(q);
            if (r.signum() == 0) {
                continue;
            }
            BigInteger s = k.modInverse(q).multiply(h.add(x.multiply(r))).mod(q);
            if (s.signum() == 0) {
                continue;
            }
            return KeyEncoding.sequenceOf(new BigInteger[] {r, s});
        }
    }

    protected boolean engineVerify(byte[] sigBytes) throws SignatureException {
        if (publicKey == null) {
            throw new SignatureException("Not initialized for verification");
        }
        BigInteger h = new BigInteger(1, md.digest());
        BigInteger[] rs;
        try {
            rs = KeyEncoding.strictIntegers(sigBytes, 2);
        } catch (IOException e) {
            SignatureException s = new SignatureException("Invalid encoding for signature");
            s.initCause(e);
            throw s;
        }
        DSAParams params = publicKey.getParams();
        BigInteger p = params.getP();
        BigInteger q = params.getQ();
        BigInteger r = rs[0];
        BigInteger s = rs[1];
        if (r.signum() < 0 || s.signum() < 0) {
            return false;
        }
        if (r.signum() == 0 || r.compareTo(q) >= 0 || s.signum() == 0 || s.compareTo(q) >= 0) {
            throw new SignatureException("Invalid r or s: outside 1 .. q-1");
        }
        BigInteger w = s.modInverse(q);
        BigInteger u1 = h.multiply(w).mod(q);
        BigInteger u2 = r.multiply(w).mod(q);
        BigInteger v = params.getG().modPow(u1, p).multiply(publicKey.getY().modPow(u2, p)).mod(p).mod(q);
        return v.equals(r);
    }

    /** @deprecated */
    protected void engineSetParameter(String param, Object value) throws InvalidParameterException {
        throw new InvalidParameterException("No parameter accepted");
    }

    /** @deprecated */
    protected Object engineGetParameter(String param) throws InvalidParameterException {
        return null;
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
