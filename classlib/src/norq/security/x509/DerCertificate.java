/*
 * An X.509 certificate read from its DER encoding. Everything is parsed and checked by the
 * constructor; the public key is decoded through KeyFactory on first use.
 */
package norq.security.x509;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.KeyFactory;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Principal;
import java.security.PublicKey;
import java.security.Signature;
import java.security.SignatureException;
import java.security.cert.CertificateEncodingException;
import java.security.cert.CertificateException;
import java.security.cert.CertificateExpiredException;
import java.security.cert.CertificateNotYetValidException;
import java.security.cert.CertificateParsingException;
import java.security.cert.X509Certificate;
import java.security.spec.X509EncodedKeySpec;
import java.util.Collection;
import java.util.Date;
import java.util.List;
import java.util.Set;
import javax.security.auth.x500.X500Principal;
import norq.security.der.AlgorithmId;
import norq.security.der.DerReader;
import norq.security.der.DerValue;

public final class DerCertificate extends X509Certificate {
    private static final long serialVersionUID = 1L;

    private final byte[] encoded;
    private final transient TbsCertificate tbs;
    private final transient AlgorithmId signatureAlgorithm;
    private final byte[] signature;
    private transient PublicKey publicKey;

    public DerCertificate(byte[] encoded) throws CertificateParsingException {
        this.encoded = encoded.clone();
        try {
            DerValue cert = new DerValue(this.encoded);
            cert.expect(DerValue.TAG_SEQUENCE);
            DerReader in = cert.contents();
            DerValue tbsValue = in.read();
            tbs = TbsCertificate.parse(tbsValue.getEncoded());
            signatureAlgorithm = AlgorithmId.parse(in.read());
            DerValue sig = in.read();
            if (sig.getTag() != DerValue.TAG_BIT_STRING || sig.getUnusedBits() != 0) {
                throw new IOException("Bad certificate signature");
            }
            signature = sig.getBitString();
            in.expectEnd();
        } catch (IOException e) {
            throw new CertificateParsingException(e.getMessage(), e);
        }
        if (!signatureAlgorithm.getOID().equals(tbs.getSignatureAlgorithm().getOID())) {
            throw new CertificateParsingException("Signature algorithm mismatch: " + signatureAlgorithm.getOID()
                    + " outside, " + tbs.getSignatureAlgorithm().getOID() + " in the signed part");
        }
    }

    public void checkValidity() throws CertificateExpiredException, CertificateNotYetValidException {
        checkValidity(new Date());
    }

    public void checkValidity(Date date) throws CertificateExpiredException, CertificateNotYetValidException {
        if (date.getTime() < tbs.getNotBefore().getTime()) {
            throw new CertificateNotYetValidException("NotBefore: " + tbs.getNotBefore());
        }
        if (date.getTime() > tbs.getNotAfter().getTime()) {
            throw new CertificateExpiredException("NotAfter: " + tbs.getNotAfter());
        }
    }

    public int getVersion() {
        return tbs.getVersion();
    }

    public BigInteger getSerialNumber() {
        return tbs.getSerialNumber();
    }

    public Principal getIssuerDN() {
        return new DisplayNamePrincipal(tbs.getIssuerX500Principal());
    }

    public X500Principal getIssuerX500Principal() {
        return tbs.getIssuerX500Principal();
    }

    public Principal getSubjectDN() {
        return new DisplayNamePrincipal(tbs.getSubjectX500Principal());
    }

    public X500Principal getSubjectX500Principal() {
        return tbs.getSubjectX500Principal();
    }

    public Date getNotBefore() {
        return tbs.getNotBefore();
    }

    public Date getNotAfter() {
        return tbs.getNotAfter();
    }

    public byte[] getTBSCertificate() {
        return tbs.getEncoded();
    }

    public byte[] getSignature() {
        return signature.clone();
    }

    public String getSigAlgName() {
        return signatureAlgorithm.getName();
    }

    public String getSigAlgOID() {
        return signatureAlgorithm.getOID().toString();
    }

    /** The encoded parameters, or null when absent or NULL. */
    public byte[] getSigAlgParams() {
        return signatureAlgorithm.getParamsUnlessNull();
    }

    public boolean[] getIssuerUniqueID() {
        return tbs.getIssuerUniqueID();
    }

    public boolean[] getSubjectUniqueID() {
        return tbs.getSubjectUniqueID();
    }

    public boolean[] getKeyUsage() {
        return tbs.getKeyUsage();
    }

    public List<String> getExtendedKeyUsage() {
        return tbs.getExtendedKeyUsage();
    }

    public int getBasicConstraints() {
        return tbs.getBasicConstraints();
    }

    public Collection<List<?>> getSubjectAlternativeNames() {
        return tbs.getSubjectAlternativeNames();
    }

    public Collection<List<?>> getIssuerAlternativeNames() {
        return tbs.getIssuerAlternativeNames();
    }

    public boolean hasUnsupportedCriticalExtension() {
        return tbs.hasUnsupportedCriticalExtension();
    }

    public Set<String> getCriticalExtensionOIDs() {
        return tbs.getExtensionOIDs(true);
    }

    public Set<String> getNonCriticalExtensionOIDs() {
        return tbs.getExtensionOIDs(false);
    }

    public byte[] getExtensionValue(String oid) {
        return tbs.getExtensionValue(oid);
    }

    public byte[] getEncoded() throws CertificateEncodingException {
        return encoded.clone();
    }

    public synchronized PublicKey getPublicKey() {
        if (publicKey == null) {
            publicKey = decodePublicKey(tbs.getPublicKeyInfo(), tbs.getKeyAlgorithm());
        }
        return publicKey;
    }

    /** Through the installed KeyFactory of the algorithm; a plain X.509-encoded key when there is none. */
    static PublicKey decodePublicKey(byte[] spki, AlgorithmId algorithm) {
        String name = algorithm.getName();
        try {
            return KeyFactory.getInstance(name).generatePublic(new X509EncodedKeySpec(spki));
        } catch (NoSuchAlgorithmException e) {
            return new EncodedPublicKey(name, spki);
        } catch (java.security.spec.InvalidKeySpecException e) {
            return new EncodedPublicKey(name, spki);
        }
    }

    public void verify(PublicKey key) throws CertificateException, NoSuchAlgorithmException, InvalidKeyException,
            NoSuchProviderException, SignatureException {
        verify(key, null);
    }

    public void verify(PublicKey key, String sigProvider) throws CertificateException, NoSuchAlgorithmException,
            InvalidKeyException, NoSuchProviderException, SignatureException {
        String name = signatureAlgorithm.getName();
        Signature s = sigProvider == null ? Signature.getInstance(name) : Signature.getInstance(name, sigProvider);
        s.initVerify(key);
        s.update(tbs.getEncoded());
        if (!s.verify(signature)) {
            throw new SignatureException("Signature does not match.");
        }
    }

    public String toString() {
        StringBuilder b = new StringBuilder();
        b.append("[\n  Version: V").append(getVersion());
        b.append("\n  Subject: ").append(getSubjectX500Principal());
        b.append("\n  Signature Algorithm: ").append(getSigAlgName()).append(", OID = ").append(getSigAlgOID());
        b.append("\n  Key: ").append(getPublicKey().getAlgorithm()).append(" public key");
        b.append("\n  Validity: [From: ").append(getNotBefore()).append(",\n               To: ").append(getNotAfter())
                .append(']');
        b.append("\n  Issuer: ").append(getIssuerX500Principal());
        b.append("\n  SerialNumber: [ ").append(getSerialNumber().toString(16)).append(" ]");
        List<Object[]> extensions = tbs.extensionList();
        if (!extensions.isEmpty()) {
            b.append("\n\nCertificate Extensions: ").append(extensions.size());
            for (int i = 0; i < extensions.size(); i++) {
                Object[] e = extensions.get(i);
                b.append("\n[").append(i + 1).append("]: ObjectId: ").append(e[0])
                        .append(((Boolean) e[1]).booleanValue() ? " Criticality=true" : " Criticality=false");
                b.append("\n  ");
                hex(b, (byte[]) e[2]);
            }
        }
        b.append("\n]\n  Algorithm: [").append(getSigAlgName()).append("]\n  Signature:\n  ");
        hex(b, signature);
        b.append("\n]");
        return b.toString();
    }

    private static void hex(StringBuilder b, byte[] bytes) {
        for (int i = 0; i < bytes.length; i++) {
            if (i > 0 && i % 16 == 0) {
                b.append("\n  ");
            } else if (i > 0) {
                b.append(' ');
            }
            b.append(Character.forDigit((bytes[i] >> 4) & 15, 16)).append(Character.forDigit(bytes[i] & 15, 16));
        }
    }
}
