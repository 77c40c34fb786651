/*
 * Matches X.509 certificates against any combination of criteria; a criterion left unset
 * (null, or -1 for basic constraints) matches everything. Arrays and collections are copied
 * in both directions. Name constraints and path-to-names are checked for directory names,
 * DNS names and e-mail addresses; constraints on other name forms match.
 */
package java.security.cert;

import java.io.IOException;
import java.math.BigInteger;
import java.security.PublicKey;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.Date;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import javax.security.auth.x500.X500Principal;
import norq.security.der.AlgorithmId;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.der.ObjectIdentifier;
import norq.security.x509.NameTrees;

public class X509CertSelector implements CertSelector {
    private static final String SUBJECT_KEY_ID = "2.5.29.14";
    private static final String AUTHORITY_KEY_ID = "2.5.29.35";
    private static final String PRIVATE_KEY_USAGE = "2.5.29.16";
    private static final String NAME_CONSTRAINTS = "2.5.29.30";
    private static final String CERT_POLICIES = "2.5.29.32";
    private static final String ANY_EXTENDED_KEY_USAGE = "2.5.29.37.0";
    private static final String[] KEY_USAGE_NAMES = {"DigitalSignature", "Non_repudiation", "Key_Encipherment",
        "Data_Encipherment", "Key_Agreement", "Key_CertSign", "cRLSign", "Encipher_Only", "Decipher_Only"};

    private X509Certificate certificate;
    private BigInteger serialNumber;
    private X500Principal issuer;
    private X500Principal subject;
    private byte[] subjectKeyID;
    private byte[] authorityKeyID;
    private Date certificateValid;
    private Date privateKeyValid;
    private String subjectPublicKeyAlgID;
    private PublicKey subjectPublicKey;
    private byte[] subjectPublicKeyBytes;
    private boolean[] keyUsage;
    private Set<String> keyPurposeSet;
    private boolean matchAllSubjectAltNames = true;
    private List<List<?>> subjectAlternativeNames;   // [Integer type, String or byte[]]
    private byte[] nameConstraints;
    private int basicConstraints = -1;
    private Set<String> policy;
    private List<List<?>> pathToNames;

    public X509CertSelector() {
    }

    public void setCertificate(X509Certificate cert) {
        certificate = cert;
    }

    public void setSerialNumber(BigInteger serial) {
        serialNumber = serial;
    }

    public void setIssuer(X500Principal issuer) {
        this.issuer = issuer;
    }

    public void setIssuer(String issuerDN) throws IOException {
        issuer = issuerDN == null ? null : principal(issuerDN);
    }

    public void setIssuer(byte[] issuerDN) throws IOException {
        issuer = issuerDN == null ? null : principal(issuerDN);
    }

    public void setSubject(X500Principal subject) {
        this.subject = subject;
    }

    public void setSubject(String subjectDN) throws IOException {
        subject = subjectDN == null ? null : principal(subjectDN);
    }

    public void setSubject(byte[] subjectDN) throws IOException {
        subject = subjectDN == null ? null : principal(subjectDN);
    }

    private static X500Principal principal(Object name) throws IOException {
        try {
            return name instanceof String ? new X500Principal((String) name) : new X500Principal((byte[]) name);
        } catch (IllegalArgumentException e) {
            IOException io = new IOException("Invalid name: " + e.getMessage());
            io.initCause(e);
            throw io;
        }
    }

    public void setSubjectKeyIdentifier(byte[] subjectKeyID) {
        this.subjectKeyID = subjectKeyID == null ? null : subjectKeyID.clone();
    }

    public void setAuthorityKeyIdentifier(byte[] authorityKeyID) {
        this.authorityKeyID = authorityKeyID == null ? null : authorityKeyID.clone();
    }

    public void setCertificateValid(Date certValid) {
        certificateValid = certValid == null ? null : (Date) certValid.clone();
    }

    public void setPrivateKeyValid(Date privateKeyValid) {
        this.privateKeyValid = privateKeyValid == null ? null : (Date) privateKeyValid.clone();
    }

    public void setSubjectPublicKeyAlgID(String oid) throws IOException {
        if (oid != null) {
            new ObjectIdentifier(oid);
        }
        subjectPublicKeyAlgID = oid;
    }

    public void setSubjectPublicKey(PublicKey key) {
        subjectPublicKey = key;
        subjectPublicKeyBytes = key == null ? null : key.getEncoded();
    }

    /** A DER SubjectPublicKeyInfo. */
    public void setSubjectPublicKey(byte[] key) throws IOException {
        if (key == null) {
            subjectPublicKey = null;
            subjectPublicKeyBytes = null;
            return;
        }
        byte[] copy = key.clone();
        DerValue[] parts = new DerValue(copy).getSequence();
        if (parts.length != 2) {
            throw new IOException("Invalid subject public key");
        }
        AlgorithmId.parse(parts[0]);
        parts[1].getBitString();
        subjectPublicKeyBytes = copy;
        subjectPublicKey = null;
    }

    public void setKeyUsage(boolean[] keyUsage) {
        this.keyUsage = keyUsage == null ? null : keyUsage.clone();
    }

    public void setExtendedKeyUsage(Set<String> keyPurposeSet) throws IOException {
        if (keyPurposeSet == null || keyPurposeSet.isEmpty()) {
            this.keyPurposeSet = null;
            return;
        }
        HashSet<String> copy = new HashSet<String>();
        for (String oid : keyPurposeSet) {
            new ObjectIdentifier(oid);
            copy.add(oid);
        }
        this.keyPurposeSet = Collections.unmodifiableSet(copy);
    }

    public void setMatchAllSubjectAltNames(boolean matchAllNames) {
        matchAllSubjectAltNames = matchAllNames;
    }

    /** Null or empty: no check. */
    public void setSubjectAlternativeNames(Collection<List<?>> names) throws IOException {
        subjectAlternativeNames = names == null || names.isEmpty() ? null : checkNames(names);
    }

    public void addSubjectAlternativeName(int type, String name) throws IOException {
        subjectAlternativeNames = addName(subjectAlternativeNames, type, name);
    }

    public void addSubjectAlternativeName(int type, byte[] name) throws IOException {
        subjectAlternativeNames = addName(subjectAlternativeNames, type, name.clone());
    }

    private static List<List<?>> checkNames(Collection<List<?>> names) throws IOException {
        List<List<?>> out = null;
        for (List<?> n : names) {
            if (n.size() != 2 || !(n.get(0) instanceof Integer)) {
                throw new IOException("name list size not 2");
            }
            Object v = n.get(1);
            if (!(v instanceof String) && !(v instanceof byte[])) {
                throw new IOException("name not String or byte array");
            }
            out = addName(out, ((Integer) n.get(0)).intValue(), v instanceof byte[] ? ((byte[]) v).clone() : v);
        }
        return out == null ? new ArrayList<List<?>>() : out;
    }

    private static List<List<?>> addName(List<List<?>> list, int type, Object name) throws IOException {
        if (type < 0 || type > 8) {
            throw new IOException("unsupported name type: " + type);
        }
        if (name == null) {
            throw new NullPointerException();
        }
        if (type == 4 && name instanceof String) {
            principal(name);
        }
        List<List<?>> out = list == null ? new ArrayList<List<?>>() : list;
        ArrayList<Object> pair = new ArrayList<Object>(2);
        pair.add(Integer.valueOf(type));
        pair.add(name);
        out.add(pair);
        return out;
    }

    public void setNameConstraints(byte[] bytes) throws IOException {
        if (bytes == null) {
            nameConstraints = null;
            return;
        }
        byte[] copy = bytes.clone();
        new DerValue(copy).getSequence();
        nameConstraints = copy;
    }

    public void setBasicConstraints(int minMaxPathLen) {
        if (minMaxPathLen < -2) {
            throw new IllegalArgumentException("basic constraints less than -2");
        }
        basicConstraints = minMaxPathLen;
    }

    public void setPolicy(Set<String> certPolicySet) throws IOException {
        if (certPolicySet == null) {
            policy = null;
            return;
        }
        HashSet<String> copy = new HashSet<String>();
        for (Object o : certPolicySet) {
            if (!(o instanceof String)) {
                throw new IOException("non String in certPolicySet");
            }
            new ObjectIdentifier((String) o);
            copy.add((String) o);
        }
        policy = Collections.unmodifiableSet(copy);
    }

    /** Null or empty: no check. */
    public void setPathToNames(Collection<List<?>> names) throws IOException {
        pathToNames = names == null || names.isEmpty() ? null : checkNames(names);
    }

    public void addPathToName(int type, String name) throws IOException {
        pathToNames = addName(pathToNames, type, name);
    }

    public void addPathToName(int type, byte[] name) throws IOException {
        pathToNames = addName(pathToNames, type, name.clone());
    }

    public X509Certificate getCertificate() {
        return certificate;
    }

    public BigInteger getSerialNumber() {
        return serialNumber;
    }

    public X500Principal getIssuer() {
        return issuer;
    }

    public String getIssuerAsString() {
        return issuer == null ? null : issuer.getName();
    }

    public byte[] getIssuerAsBytes() throws IOException {
        return issuer == null ? null : issuer.getEncoded();
    }

    public X500Principal getSubject() {
        return subject;
    }

    public String getSubjectAsString() {
        return subject == null ? null : subject.getName();
    }

    public byte[] getSubjectAsBytes() throws IOException {
        return subject == null ? null : subject.getEncoded();
    }

    public byte[] getSubjectKeyIdentifier() {
        return subjectKeyID == null ? null : subjectKeyID.clone();
    }

    public byte[] getAuthorityKeyIdentifier() {
        return authorityKeyID == null ? null : authorityKeyID.clone();
    }

    public Date getCertificateValid() {
        return certificateValid == null ? null : (Date) certificateValid.clone();
    }

    public Date getPrivateKeyValid() {
        return privateKeyValid == null ? null : (Date) privateKeyValid.clone();
    }

    public String getSubjectPublicKeyAlgID() {
        return subjectPublicKeyAlgID;
    }

    public PublicKey getSubjectPublicKey() {
        return subjectPublicKey;
    }

    public boolean[] getKeyUsage() {
        return keyUsage == null ? null : keyUsage.clone();
    }

    public Set<String> getExtendedKeyUsage() {
        return keyPurposeSet;
    }

    public boolean getMatchAllSubjectAltNames() {
        return matchAllSubjectAltNames;
    }

    public Collection<List<?>> getSubjectAlternativeNames() {
        return copyNames(subjectAlternativeNames);
    }

    private static Collection<List<?>> copyNames(List<List<?>> names) {
        if (names == null) {
            return null;
        }
        ArrayList<List<?>> out = new ArrayList<List<?>>();
        for (List<?> n : names) {
            ArrayList<Object> pair = new ArrayList<Object>(2);
            pair.add(n.get(0));
            Object v = n.get(1);
            pair.add(v instanceof byte[] ? ((byte[]) v).clone() : v);
            out.add(pair);
        }
        return out;
    }

    public byte[] getNameConstraints() {
        return nameConstraints == null ? null : nameConstraints.clone();
    }

    public int getBasicConstraints() {
        return basicConstraints;
    }

    public Set<String> getPolicy() {
        return policy;
    }

    public Collection<List<?>> getPathToNames() {
        return copyNames(pathToNames);
    }

    public String toString() {
        StringBuilder b = new StringBuilder("X509CertSelector: [\n");
        if (certificate != null) {
            b.append("  Certificate: ").append(certificate).append('\n');
        }
        if (serialNumber != null) {
            b.append("  Serial Number: ").append(serialNumber).append('\n');
        }
        if (issuer != null) {
            b.append("  Issuer: ").append(issuer.getName()).append('\n');
        }
        if (subject != null) {
            b.append("  Subject: ").append(subject.getName()).append('\n');
        }
        b.append("  matchAllSubjectAltNames flag: ").append(matchAllSubjectAltNames).append('\n');
        if (subjectAlternativeNames != null) {
            b.append("  SubjectAlternativeNames:\n");
            for (List<?> n : subjectAlternativeNames) {
                b.append("    type ").append(n.get(0)).append(", name ").append(show(n.get(1))).append('\n');
            }
        }
        if (subjectKeyID != null) {
            b.append("  Subject Key Identifier: ").append(show(subjectKeyID)).append('\n');
        }
        if (authorityKeyID != null) {
            b.append("  Authority Key Identifier: ").append(show(authorityKeyID)).append('\n');
        }
        if (certificateValid != null) {
            b.append("  Certificate Valid: ").append(certificateValid).append('\n');
        }
        if (privateKeyValid != null) {
            b.append("  Private Key Valid: ").append(privateKeyValid).append('\n');
        }
        if (subjectPublicKeyAlgID != null) {
            b.append("  Subject Public Key AlgID: ").append(subjectPublicKeyAlgID).append('\n');
        }
        if (subjectPublicKeyBytes != null) {
            b.append("  Subject Public Key: ").append(subjectPublicKey != null ? subjectPublicKey.toString()
                    : show(subjectPublicKeyBytes)).append('\n');
        }
        if (keyUsage != null) {
            b.append("  Key Usage: ").append(keyUsageString()).append('\n');
        }
        if (keyPurposeSet != null) {
            b.append("  Extended Key Usage: ").append(keyPurposeSet).append('\n');
        }
        if (policy != null) {
            b.append("  Policy: ").append(policy).append('\n');
        }
        if (pathToNames != null) {
            b.append("  Path to names:\n");
            for (List<?> n : pathToNames) {
                b.append("    type ").append(n.get(0)).append(", name ").append(show(n.get(1))).append('\n');
            }
        }
        if (nameConstraints != null) {
            b.append("  Name Constraints: ").append(show(nameConstraints)).append('\n');
        }
        b.append("]");
        return b.toString();
    }

    private String keyUsageString() {
        StringBuilder b = new StringBuilder("KeyUsage [\n");
        for (int i = 0; i < keyUsage.length && i < KEY_USAGE_NAMES.length; i++) {
            if (keyUsage[i]) {
                b.append("  ").append(KEY_USAGE_NAMES[i]).append('\n');
            }
        }
        return b.append("]\n").toString();
    }

    private static String show(Object v) {
        if (!(v instanceof byte[])) {
            return String.valueOf(v);
        }
        byte[] bytes = (byte[]) v;
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < bytes.length; i++) {
            b.append(Character.forDigit((bytes[i] >> 4) & 15, 16)).append(Character.forDigit(bytes[i] & 15, 16));
        }
        return b.toString();
    }

    public boolean match(Certificate cert) {
        if (!(cert instanceof X509Certificate)) {
            return false;
        }
        X509Certificate x = (X509Certificate) cert;
        if (certificate != null && !certificate.equals(x)) {
            return false;
        }
        if (serialNumber != null && !serialNumber.equals(x.getSerialNumber())) {
            return false;
        }
        if (issuer != null && !issuer.equals(x.getIssuerX500Principal())) {
            return false;
        }
        if (subject != null && !subject.equals(x.getSubjectX500Principal())) {
            return false;
        }
        try {
            return matchKeyIds(x) && matchValidity(x) && matchPublicKey(x) && matchKeyUsage(x)
                    && matchAltNames(x) && matchBasicConstraints(x) && matchPolicy(x) && matchNameConstraints(x)
                    && matchPathToNames(x);
        } catch (IOException e) {
            return false;
        } catch (CertificateException e) {
            return false;
        }
    }

    /** The extnValue content of an extension, or null when the certificate has none. */
    private static byte[] extension(X509Certificate x, String oid) throws IOException {
        byte[] v = x.getExtensionValue(oid);
        return v == null ? null : new DerValue(v).getOctetString();
    }

    private boolean matchKeyIds(X509Certificate x) throws IOException {
        if (subjectKeyID != null && !Arrays.equals(subjectKeyID, extension(x, SUBJECT_KEY_ID))) {
            return false;
        }
        return authorityKeyID == null || Arrays.equals(authorityKeyID, extension(x, AUTHORITY_KEY_ID));
    }

    private boolean matchValidity(X509Certificate x) throws IOException, CertificateException {
        if (certificateValid != null) {
            x.checkValidity(certificateValid);
        }
        if (privateKeyValid != null) {
            byte[] period = extension(x, PRIVATE_KEY_USAGE);
            if (period != null) {
                DerReader in = new DerValue(period).contents();
                while (in.hasMore()) {
                    DerValue t = in.read();
                    Date d = t.withTag(DerValue.TAG_GENERALIZED_TIME).getTime();
                    if (t.isContext(0) && privateKeyValid.before(d)) {
                        return false;
                    }
                    if (t.isContext(1) && privateKeyValid.after(d)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    private boolean matchPublicKey(X509Certificate x) throws IOException {
        if (subjectPublicKeyBytes == null && subjectPublicKeyAlgID == null) {
            return true;
        }
        byte[] spki = x.getPublicKey().getEncoded();
        if (subjectPublicKeyBytes != null && !Arrays.equals(subjectPublicKeyBytes, spki)) {
            return false;
        }
        if (subjectPublicKeyAlgID != null) {
            DerValue[] parts = new DerValue(spki).getSequence();
            String oid = AlgorithmId.parse(parts[0]).getOID().toString();
            if (!oid.equals(subjectPublicKeyAlgID)) {
                return false;
            }
        }
        return true;
    }

    private boolean matchKeyUsage(X509Certificate x) throws CertificateParsingException {
        if (keyUsage != null) {
            boolean[] has = x.getKeyUsage();
            if (has != null) {
                for (int i = 0; i < keyUsage.length; i++) {
                    if (keyUsage[i] && (i >= has.length || !has[i])) {
                        return false;
                    }
                }
            }
        }
        if (keyPurposeSet != null) {
            List<String> has = x.getExtendedKeyUsage();
            if (has != null && !has.contains(ANY_EXTENDED_KEY_USAGE) && !has.containsAll(keyPurposeSet)) {
                return false;
            }
        }
        return true;
    }

    private boolean matchAltNames(X509Certificate x) throws CertificateParsingException {
        if (subjectAlternativeNames == null) {
            return true;
        }
        Collection<List<?>> has = x.getSubjectAlternativeNames();
        if (has == null) {
            return false;
        }
        for (List<?> want : subjectAlternativeNames) {
            boolean found = false;
            for (List<?> n : has) {
                if (sameName(want, n)) {
                    found = true;
                    break;
                }
            }
            if (found && !matchAllSubjectAltNames) {
                return true;
            }
            if (!found && matchAllSubjectAltNames) {
                return false;
            }
        }
        return matchAllSubjectAltNames;
    }

    private static boolean sameName(List<?> want, List<?> n) {
        if (!want.get(0).equals(n.get(0))) {
            return false;
        }
        Object a = want.get(1);
        Object b = n.get(1);
        if (a instanceof byte[] || b instanceof byte[]) {
            return a instanceof byte[] && b instanceof byte[] && Arrays.equals((byte[]) a, (byte[]) b);
        }
        int type = ((Integer) want.get(0)).intValue();
        if (type == 4) {
            try {
                return new X500Principal((String) a).equals(new X500Principal((String) b));
            } catch (IllegalArgumentException e) {
                return false;
            }
        }
        return type == 1 || type == 2 ? ((String) a).equalsIgnoreCase((String) b) : a.equals(b);
    }

    private boolean matchBasicConstraints(X509Certificate x) {
        if (basicConstraints == -1) {
            return true;
        }
        int has = x.getBasicConstraints();
        if (basicConstraints == -2) {
            return has == -1;
        }
        return has >= basicConstraints;
    }

    private boolean matchPolicy(X509Certificate x) throws IOException {
        if (policy == null) {
            return true;
        }
        byte[] ext = extension(x, CERT_POLICIES);
        if (ext == null) {
            return false;
        }
        DerValue[] infos = new DerValue(ext).getSequence();
        if (policy.isEmpty()) {
            return infos.length > 0;
        }
        for (DerValue info : infos) {
            if (policy.contains(info.contents().read().getOID().toString())) {
                return true;
            }
        }
        return false;
    }

    /** The certificate's names (NameTrees.namesOf) must lie within the selector's constraints. */
    private boolean matchNameConstraints(X509Certificate x) throws IOException, CertificateParsingException {
        if (nameConstraints == null) {
            return true;
        }
        for (List<?> n : NameTrees.namesOf(x)) {
            if (!NameTrees.permits(nameConstraints, n)) {
                return false;
            }
        }
        return true;
    }

    /** The certificate's name constraints must not exclude any of the names the path leads to. */
    private boolean matchPathToNames(X509Certificate x) throws IOException {
        if (pathToNames == null) {
            return true;
        }
        byte[] constraints = extension(x, NAME_CONSTRAINTS);
        if (constraints == null) {
            return true;
        }
        for (List<?> n : pathToNames) {
            if (!NameTrees.permits(constraints, n)) {
                return false;
            }
        }
        return true;
    }

    public Object clone() {
        try {
            X509CertSelector copy = (X509CertSelector) super.clone();
            if (subjectAlternativeNames != null) {
                copy.subjectAlternativeNames = (List<List<?>>) copyNames(subjectAlternativeNames);
            }
            if (pathToNames != null) {
                copy.pathToNames = (List<List<?>>) copyNames(pathToNames);
            }
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }
}
