/*
 * An X.509 CRL read from its DER encoding; everything, the entries included, is parsed and
 * checked by the constructor. Entries are looked up by serial number (and certificate issuer,
 * for indirect CRLs).
 */
package norq.security.x509;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Principal;
import java.security.PublicKey;
import java.security.Signature;
import java.security.SignatureException;
import java.security.cert.CRLException;
import java.security.cert.Certificate;
import java.security.cert.X509CRL;
import java.security.cert.X509CRLEntry;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Date;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import javax.security.auth.x500.X500Principal;
import norq.security.der.AlgorithmId;
import norq.security.der.DerReader;
import norq.security.der.DerValue;

public final class DerCRL extends X509CRL {
    static final String CRL_NUMBER = "2.5.29.20";
    static final String DELTA_CRL_INDICATOR = "2.5.29.27";
    static final String ISSUING_DISTRIBUTION_POINT = "2.5.29.28";
    static final String AUTHORITY_KEY_ID = "2.5.29.35";

    // critical CRL extensions this library understands
    private static final String[] SUPPORTED = {CRL_NUMBER, DELTA_CRL_INDICATOR, ISSUING_DISTRIBUTION_POINT,
        AUTHORITY_KEY_ID, "2.5.29.18"};

    private final byte[] encoded;
    private final byte[] tbs;
    private int version = 1;
    private AlgorithmId tbsSignatureAlgorithm;
    private AlgorithmId signatureAlgorithm;
    private byte[] signature;
    private X500Principal issuer;
    private long thisUpdate;
    private Long nextUpdate;
    private final ArrayList<DerCRLEntry> entries = new ArrayList<DerCRLEntry>();
    private ExtensionMap extensions;      // null without crlExtensions

    public DerCRL(byte[] encoded) throws CRLException {
        this.encoded = encoded.clone();
        try {
            DerValue crl = new DerValue(this.encoded);
            crl.expect(DerValue.TAG_SEQUENCE);
            DerReader in = crl.contents();
            DerValue tbsValue = in.read();
            tbs = tbsValue.getEncoded();
            readTbs(tbsValue);
            signatureAlgorithm = AlgorithmId.parse(in.read());
            DerValue sig = in.read();
            if (sig.getTag() != DerValue.TAG_BIT_STRING || sig.getUnusedBits() != 0) {
                throw new IOException("Bad CRL signature");
            }
            signature = sig.getBitString();
            in.expectEnd();
        } catch (IOException e) {
            throw new CRLException("Parsing error: " + e.getMessage(), e);
        } catch (IllegalArgumentException e) {
            throw new CRLException("Parsing error: " + e.getMessage(), e);
        }
        if (!signatureAlgorithm.getOID().equals(tbsSignatureAlgorithm.getOID())) {
            throw new CRLException("Signature algorithm mismatch");
        }
    }

    private void readTbs(DerValue v) throws IOException {
        v.expect(DerValue.TAG_SEQUENCE);
        DerReader in = v.contents();
        if (in.peekTag() == DerValue.TAG_INTEGER) {
            int n = in.read().getInteger();
            if (n != 1) {
                throw new IOException("Invalid CRL version " + n);
            }
            version = 2;
        }
        tbsSignatureAlgorithm = AlgorithmId.parse(in.read());
        DerValue issuerValue = in.read();
        X500Name.parse(issuerValue);
        issuer = new X500Principal(issuerValue.getEncoded());
        thisUpdate = in.read().getTime().getTime();
        int tag = in.peekTag();
        if (tag == DerValue.TAG_UTC_TIME || tag == DerValue.TAG_GENERALIZED_TIME) {
            nextUpdate = Long.valueOf(in.read().getTime().getTime());
        }
        if (in.peekTag() == DerValue.TAG_SEQUENCE) {
            X500Principal entryIssuer = null;
            for (DerValue e : in.read().getSequence()) {
                DerCRLEntry entry = new DerCRLEntry(e, version, entryIssuer);
                entryIssuer = entry.issuerInEffect();
                entries.add(entry);
            }
        }
        if (in.peekTag() == (DerValue.CLASS_CONTEXT | DerValue.CONSTRUCTED)) {
            if (version < 2) {
                throw new IOException("Version 1 CRL with extensions");
            }
            extensions = new ExtensionMap(in.read().getExplicit());
        }
        in.expectEnd();
        for (DerCRLEntry e : entries) {
            e.resolveIssuer(issuer);
        }
    }

    /** The issuer of a TBSCertList encoding. */
    public static X500Principal issuerOf(byte[] tbsCertList) throws CRLException {
        try {
            DerValue v = new DerValue(tbsCertList);
            v.expect(DerValue.TAG_SEQUENCE);
            DerReader in = v.contents();
            if (in.peekTag() == DerValue.TAG_INTEGER) {
                in.read();
            }
            in.read();
            return new X500Principal(in.read().getEncoded());
        } catch (IOException e) {
            throw new CRLException("Parsing error: " + e.getMessage(), e);
        } catch (IllegalArgumentException e) {
            throw new CRLException("Parsing error: " + e.getMessage(), e);
        }
    }

    public byte[] getEncoded() {
        return encoded.clone();
    }

    public void verify(PublicKey key) throws CRLException, NoSuchAlgorithmException, InvalidKeyException,
            NoSuchProviderException, SignatureException {
        verify(key, null);
    }

    public void verify(PublicKey key, String sigProvider) throws CRLException, NoSuchAlgorithmException,
            InvalidKeyException, NoSuchProviderException, SignatureException {
        String name = signatureAlgorithm.getName();
        Signature s = sigProvider == null || sigProvider.length() == 0 ? Signature.getInstance(name)
                : Signature.getInstance(name, sigProvider);
        s.initVerify(key);
        s.update(tbs);
        if (!s.verify(signature)) {
            throw new SignatureException("Signature does not match.");
        }
    }

    public int getVersion() {
        return version;
    }

    public Principal getIssuerDN() {
        return new DisplayNamePrincipal(issuer);
    }

    public X500Principal getIssuerX500Principal() {
        return issuer;
    }

    public Date getThisUpdate() {
        return new Date(thisUpdate);
    }

    public Date getNextUpdate() {
        return nextUpdate == null ? null : new Date(nextUpdate.longValue());
    }

    /** The entry of a serial number whose certificate this CRL's issuer issued. */
    public X509CRLEntry getRevokedCertificate(BigInteger serialNumber) {
        return find(serialNumber, issuer);
    }

    public X509CRLEntry getRevokedCertificate(X509Certificate certificate) {
        return find(certificate.getSerialNumber(), certificate.getIssuerX500Principal());
    }

    private DerCRLEntry find(BigInteger serial, X500Principal certIssuer) {
        for (DerCRLEntry e : entries) {
            if (e.getSerialNumber().equals(serial) && e.issuerInEffect().equals(certIssuer)) {
                return e;
            }
        }
        return null;
    }

    public Set<? extends X509CRLEntry> getRevokedCertificates() {
        if (entries.isEmpty()) {
            return null;
        }
        return Collections.unmodifiableSet(new LinkedHashSet<DerCRLEntry>(entries));
    }

    public byte[] getTBSCertList() {
        return tbs.clone();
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

    public byte[] getSigAlgParams() {
        return signatureAlgorithm.getParamsUnlessNull();
    }

    public boolean isRevoked(Certificate cert) {
        if (entries.isEmpty() || !(cert instanceof X509Certificate)) {
            return false;
        }
        return getRevokedCertificate((X509Certificate) cert) != null;
    }

    public boolean hasUnsupportedCriticalExtension() {
        return extensions != null && extensions.hasCriticalOutside(SUPPORTED);
    }

    public Set<String> getCriticalExtensionOIDs() {
        return extensions == null ? null : extensions.oids(true);
    }

    public Set<String> getNonCriticalExtensionOIDs() {
        return extensions == null ? null : extensions.oids(false);
    }

    public byte[] getExtensionValue(String oid) {
        return extensions == null ? null : extensions.wrapped(oid);
    }

    public String toString() {
        StringBuilder b = new StringBuilder();
        b.append("X.509 CRL v").append(version).append('\n');
        b.append("Signature Algorithm: ").append(getSigAlgName()).append(", OID=").append(getSigAlgOID()).append('\n');
        b.append("Issuer: ").append(issuer).append("\n\n");
        b.append("This Update: ").append(getThisUpdate()).append('\n');
        if (nextUpdate != null) {
            b.append("Next Update: ").append(getNextUpdate()).append('\n');
        }
        if (entries.isEmpty()) {
            b.append("\nNO certificates have been revoked\n\n");
        } else {
            b.append("\nRevoked Certificates: ").append(entries.size()).append('\n');
            for (int i = 0; i < entries.size(); i++) {
                b.append('[').append(i + 1).append("] ").append(entries.get(i)).append('\n');
            }
        }
        if (extensions != null) {
            b.append("CRL Extensions: ").append(extensions.size()).append('\n');
            int i = 1;
            for (Map.Entry<String, TbsCertificate.Extension> e : extensions.entries()) {
                b.append('[').append(i++).append("]: ObjectId: ").append(e.getKey()).append(" Criticality=")
                        .append(e.getValue().critical).append('\n');
                describe(b, e.getKey(), e.getValue().value, "");
                b.append('\n');
            }
        }
        b.append("Signature:\n");
        hexDump(b, signature);
        b.append('\n');
        return b.toString();
    }

    /**
     * The text of one extension: the decoded form of the ones this library knows (a line
     * without its end inside an entry, with the indent given), a hex dump of the others.
     */
    static void describe(StringBuilder b, String oid, byte[] value, String indent) {
        try {
            if (oid.equals(CRL_NUMBER)) {
                String hex = new DerValue(value).getBigInteger().toString(16);
                b.append(indent).append("CRL Number:     ").append(hex.length() % 2 == 0 ? "" : "0").append(hex)
                        .append('\n');
                return;
            }
            if (oid.equals(DerCRLEntry.REASON_CODE)) {
                b.append(indent).append("Reason Code: ")
                        .append(DerCRLEntry.reasonName(new DerValue(value).getBigInteger().intValue()));
                return;
            }
            if (oid.equals(AUTHORITY_KEY_ID)) {
                StringBuilder t = new StringBuilder("AuthorityKeyIdentifier [\n");
                DerValue v = new DerValue(value);
                v.expect(DerValue.TAG_SEQUENCE);
                DerReader in = v.contents();
                while (in.hasMore()) {
                    DerValue f = in.read();
                    if (f.isContext(0)) {
                        t.append("KeyIdentifier [\n");
                        hexDump(t, f.getContent());
                        t.append("]\n");
                    } else if (f.isContext(2)) {
                        t.append("SerialNumber: [    ").append(f.integerContent().toString(16)).append("]\n");
                    } else {
                        t.append("[Issuer: ").append(GeneralNames.parse(f.withTag(DerValue.TAG_SEQUENCE).getEncoded()))
                                .append("]\n");
                    }
                }
                b.append(t).append("]\n");
                return;
            }
        } catch (IOException e) {
            // dumped below
        }
        b.append("Extension unknown: DER encoded OCTET string =\n");
        hexDump(b, new norq.security.der.DerWriter().putOctetString(value).toByteArray());
        b.append('\n');
    }

    /** Sixteen bytes a line: offset, hex in two groups of eight, and the printable characters. */
    static void hexDump(StringBuilder b, byte[] bytes) {
        for (int line = 0; line < bytes.length; line += 16) {
            String off = Integer.toHexString(line).toUpperCase();
            for (int i = off.length(); i < 4; i++) {
                b.append('0');
            }
            b.append(off).append(": ");
            StringBuilder text = new StringBuilder();
            for (int i = 0; i < 16; i++) {
                if (i == 8) {
                    b.append("  ");
                }
                if (line + i < bytes.length) {
                    int v = bytes[line + i] & 0xff;
                    b.append(Character.toUpperCase(Character.forDigit(v >> 4, 16)))
                            .append(Character.toUpperCase(Character.forDigit(v & 15, 16))).append(' ');
                    text.append(v >= 0x20 && v <= 0x7a ? (char) v : '.');
                } else {
                    b.append("   ");
                }
            }
            b.append(' ').append(text).append('\n');
        }
    }

    /** The entries in the order of the encoding. */
    public List<DerCRLEntry> entryList() {
        return Collections.unmodifiableList(entries);
    }
}
