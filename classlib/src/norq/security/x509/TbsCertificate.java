/*
 * The to-be-signed part of an X.509 certificate, parsed and checked in one pass: fields, and
 * the extensions the accessors interpret (key usage, basic constraints, extended key usage,
 * alternative names), so that a malformed certificate fails when it is read, not later.
 */
package norq.security.x509;

import java.io.IOException;
import java.math.BigInteger;
import java.security.cert.CertificateParsingException;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Date;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import javax.security.auth.x500.X500Principal;
import norq.security.der.AlgorithmId;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;

public final class TbsCertificate {
    public static final String KEY_USAGE = "2.5.29.15";
    public static final String SUBJECT_ALT_NAME = "2.5.29.17";
    public static final String ISSUER_ALT_NAME = "2.5.29.18";
    public static final String BASIC_CONSTRAINTS = "2.5.29.19";
    public static final String EXTENDED_KEY_USAGE = "2.5.29.37";

    // critical extensions that certificate users of this library recognise
    private static final String[] SUPPORTED = {"2.5.29.9", "2.5.29.14", "2.5.29.15", "2.5.29.16", "2.5.29.17",
        "2.5.29.18", "2.5.29.19", "2.5.29.30", "2.5.29.31", "2.5.29.32", "2.5.29.33", "2.5.29.35", "2.5.29.36",
        "2.5.29.37", "2.5.29.46", "2.5.29.54", "1.3.6.1.5.5.7.1.1", "2.16.840.1.113730.1.1"};

    /** One extension: whether it is critical and its extnValue content. */
    static final class Extension {
        final boolean critical;
        final byte[] value;

        Extension(boolean critical, byte[] value) {
            this.critical = critical;
            this.value = value;
        }
    }

    private final byte[] encoded;
    private int version;                  // 1, 2 or 3
    private BigInteger serial;
    private AlgorithmId signatureAlgorithm;
    private X500Principal issuer;
    private X500Principal subject;
    private long notBefore;
    private long notAfter;
    private byte[] publicKeyInfo;
    private AlgorithmId keyAlgorithm;
    private boolean[] issuerUniqueId;
    private boolean[] subjectUniqueId;
    private Map<String, Extension> extensions;   // null for a certificate without extensions
    private boolean[] keyUsage;
    private int basicConstraints = -1;
    private List<String> extendedKeyUsage;
    private List<List<?>> subjectAltNames;
    private List<List<?>> issuerAltNames;

    private TbsCertificate(byte[] encoded) {
        this.encoded = encoded;
    }

    /** Parses a TBSCertificate encoding; CertificateParsingException for anything malformed. */
    public static TbsCertificate parse(byte[] encoded) throws CertificateParsingException {
        TbsCertificate t = new TbsCertificate(encoded.clone());
        try {
            t.read(new DerValue(t.encoded));
        } catch (IOException e) {
            throw new CertificateParsingException(e.getMessage(), e);
        } catch (IllegalArgumentException e) {
            throw new CertificateParsingException(e.getMessage(), e);
        }
        return t;
    }

    private void read(DerValue tbs) throws IOException {
        tbs.expect(DerValue.TAG_SEQUENCE);
        DerReader in = tbs.contents();
        version = 1;
        if (in.peekTag() == (DerValue.CLASS_CONTEXT | DerValue.CONSTRUCTED)) {
            int v = in.read().getExplicit().getInteger();
            if (v < 0 || v > 2) {
                throw new IOException("Unknown certificate version " + v);
            }
            version = v + 1;
        }
        serial = in.read().getBigInteger();
        signatureAlgorithm = AlgorithmId.parse(in.read());
        issuer = principal(in.read());
        DerValue[] validity = in.read().getSequence();
        if (validity.length != 2) {
            throw new IOException("Bad certificate validity");
        }
        notBefore = validity[0].getTime().getTime();
        notAfter = validity[1].getTime().getTime();
        subject = principal(in.read());
        DerValue spki = in.read();
        DerValue[] spkiParts = spki.getSequence();
        if (spkiParts.length != 2) {
            throw new IOException("Bad subject public key info");
        }
        keyAlgorithm = AlgorithmId.parse(spkiParts[0]);
        spkiParts[1].getBitString();
        // key factories want the outer length in its shortest form; a certificate may have any
        publicKeyInfo = new DerWriter().put(DerValue.TAG_SEQUENCE, spki.getContent()).toByteArray();
        if (in.peekTag() == (DerValue.CLASS_CONTEXT | 1)) {
            requireVersion(2, "issuer unique ID");
            issuerUniqueId = in.read().bitsContent();
        }
        if (in.peekTag() == (DerValue.CLASS_CONTEXT | 2)) {
            requireVersion(2, "subject unique ID");
            subjectUniqueId = in.read().bitsContent();
        }
        if (in.peekTag() == (DerValue.CLASS_CONTEXT | DerValue.CONSTRUCTED | 3)) {
            requireVersion(3, "extensions");
            readExtensions(in.read().getExplicit());
        }
        in.expectEnd();
    }

    private void requireVersion(int least, String what) throws IOException {
        if (version < least) {
            throw new IOException("Version " + version + " certificate with " + what);
        }
    }

    private static X500Principal principal(DerValue v) throws IOException {
        X500Name.parse(v);     // checks the encoding; IOException when malformed
        return new X500Principal(v.getEncoded());
    }

    private void readExtensions(DerValue list) throws IOException {
        extensions = new LinkedHashMap<String, Extension>();
        for (DerValue e : list.getSequence()) {
            DerReader in = e.contents();
            e.expect(DerValue.TAG_SEQUENCE);
            String oid = in.read().getOID().toString();
            boolean critical = false;
            if (in.peekTag() == DerValue.TAG_BOOLEAN) {
                critical = in.read().getBoolean();
            }
            byte[] value = in.read().getOctetString();
            in.expectEnd();
            if (extensions.containsKey(oid)) {
                throw new IOException("Duplicate extension " + oid);
            }
            extensions.put(oid, new Extension(critical, value));
            interpret(oid, value);
        }
    }

    private void interpret(String oid, byte[] value) throws IOException {
        if (oid.equals(KEY_USAGE)) {
            boolean[] bits = new DerValue(value).getBits();
            keyUsage = new boolean[Math.max(9, bits.length)];
            System.arraycopy(bits, 0, keyUsage, 0, bits.length);
        } else if (oid.equals(BASIC_CONSTRAINTS)) {
            DerValue v = new DerValue(value);
            v.expect(DerValue.TAG_SEQUENCE);
            DerReader in = v.contents();
            boolean ca = false;
            int pathLen = Integer.MAX_VALUE;
            if (in.peekTag() == DerValue.TAG_BOOLEAN) {
                ca = in.read().getBoolean();
            }
            if (in.peekTag() == DerValue.TAG_INTEGER) {
                pathLen = in.read().getInteger();
                if (pathLen < 0) {
                    throw new IOException("Negative path length in basic constraints");
                }
            }
            in.expectEnd();
            basicConstraints = ca ? pathLen : -1;
        } else if (oid.equals(EXTENDED_KEY_USAGE)) {
            ArrayList<String> list = new ArrayList<String>();
            for (DerValue p : new DerValue(value).getSequence()) {
                list.add(p.getOID().toString());
            }
            extendedKeyUsage = Collections.unmodifiableList(list);
        } else if (oid.equals(SUBJECT_ALT_NAME)) {
            subjectAltNames = GeneralNames.parse(value);
        } else if (oid.equals(ISSUER_ALT_NAME)) {
            issuerAltNames = GeneralNames.parse(value);
        }
    }

    public byte[] getEncoded() {
        return encoded.clone();
    }

    public int getVersion() {
        return version;
    }

    public BigInteger getSerialNumber() {
        return serial;
    }

    public AlgorithmId getSignatureAlgorithm() {
        return signatureAlgorithm;
    }

    public X500Principal getIssuerX500Principal() {
        return issuer;
    }

    public X500Principal getSubjectX500Principal() {
        return subject;
    }

    public Date getNotBefore() {
        return new Date(notBefore);
    }

    public Date getNotAfter() {
        return new Date(notAfter);
    }

    /** The SubjectPublicKeyInfo encoding. */
    public byte[] getPublicKeyInfo() {
        return publicKeyInfo.clone();
    }

    public AlgorithmId getKeyAlgorithm() {
        return keyAlgorithm;
    }

    public boolean[] getIssuerUniqueID() {
        return issuerUniqueId == null ? null : issuerUniqueId.clone();
    }

    public boolean[] getSubjectUniqueID() {
        return subjectUniqueId == null ? null : subjectUniqueId.clone();
    }

    public boolean[] getKeyUsage() {
        return keyUsage == null ? null : keyUsage.clone();
    }

    public int getBasicConstraints() {
        return basicConstraints;
    }

    public List<String> getExtendedKeyUsage() {
        return extendedKeyUsage;
    }

    public Collection<List<?>> getSubjectAlternativeNames() {
        return GeneralNames.copy(subjectAltNames);
    }

    public Collection<List<?>> getIssuerAlternativeNames() {
        return GeneralNames.copy(issuerAltNames);
    }

    public boolean hasUnsupportedCriticalExtension() {
        if (extensions == null) {
            return false;
        }
        for (Map.Entry<String, Extension> e : extensions.entrySet()) {
            if (e.getValue().critical && !isSupported(e.getKey())) {
                return true;
            }
        }
        return false;
    }

    private static boolean isSupported(String oid) {
        for (String s : SUPPORTED) {
            if (s.equals(oid)) {
                return true;
            }
        }
        return false;
    }

    /** The OIDs of the critical (or non-critical) extensions; null without extensions. */
    public Set<String> getExtensionOIDs(boolean critical) {
        if (extensions == null) {
            return null;
        }
        LinkedHashSet<String> set = new LinkedHashSet<String>();
        for (Map.Entry<String, Extension> e : extensions.entrySet()) {
            if (e.getValue().critical == critical) {
                set.add(e.getKey());
            }
        }
        return Collections.unmodifiableSet(set);
    }

    /** The extnValue wrapped as an OCTET STRING, or null. */
    public byte[] getExtensionValue(String oid) {
        Extension e = extensions == null || oid == null ? null : extensions.get(oid);
        return e == null ? null : new DerWriter().putOctetString(e.value).toByteArray();
    }

    /** Every extension in order: OID, critical flag, extnValue content. */
    public List<Object[]> extensionList() {
        ArrayList<Object[]> list = new ArrayList<Object[]>();
        if (extensions != null) {
            for (Map.Entry<String, Extension> e : extensions.entrySet()) {
                list.add(new Object[] {e.getKey(), Boolean.valueOf(e.getValue().critical), e.getValue().value.clone()});
            }
        }
        return list;
    }
}
