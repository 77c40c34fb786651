// CertPathBuilder "PKIX" and the Collection CertStore over openssl's certificates
// (tools/reference/gen_certpath_certs.sh): paths found among distractors (a second CA with the
// same name and another key), build failures, and the X509CertSelector and X509CRLSelector
// criteria a store is queried with, name constraints and path-to-names included.
import java.io.FileInputStream;
import java.math.BigInteger;
import java.security.InvalidAlgorithmParameterException;
import java.security.cert.CRL;
import java.security.cert.CertPathBuilder;
import java.security.cert.CertPathBuilderException;
import java.security.cert.CertSelector;
import java.security.cert.CertStore;
import java.security.cert.Certificate;
import java.security.cert.CertificateFactory;
import java.security.cert.CollectionCertStoreParameters;
import java.security.cert.LDAPCertStoreParameters;
import java.security.cert.PKIXBuilderParameters;
import java.security.cert.PKIXCertPathBuilderResult;
import java.security.cert.PKIXParameters;
import java.security.cert.TrustAnchor;
import java.security.cert.X509CRL;
import java.security.cert.X509CRLSelector;
import java.security.cert.X509CertSelector;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Date;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import javax.security.auth.x500.X500Principal;

public class PkixBuild {
    static final long JUNE_2030 = 1906502400000L;   // 2030-06-01T00:00:00Z
    static final String[] NAMES = {"root", "inter", "leaf", "leaf-revoked", "expired", "critext", "sub", "subleaf",
        "noca", "nocaleaf", "other-root", "other-inter", "other-leaf", "ncca", "ncok", "ncdns", "ncexcluded", "ncdn"};
    static CertificateFactory cf;
    static CertStore store;

    static final java.util.Map<String, X509Certificate> parsed = new java.util.HashMap<String, X509Certificate>();

    static X509Certificate cert(String name) throws Exception {
        X509Certificate c = parsed.get(name);
        if (c == null) {
            c = (X509Certificate) cf.generateCertificate(new FileInputStream("certs/pkix/" + name + ".pem"));
            parsed.put(name, c);
        }
        return c;
    }

    static String cn(X509Certificate c) {
        String n = c.getSubjectX500Principal().getName();
        return n.substring(3, n.indexOf(','));
    }

    static PKIXBuilderParameters params(CertSelector target, boolean revocation, String... anchors) throws Exception {
        Set<TrustAnchor> set = new HashSet<TrustAnchor>();
        for (String a : anchors) {
            set.add(new TrustAnchor(cert(a), null));
        }
        PKIXBuilderParameters p = new PKIXBuilderParameters(set, target);
        p.setDate(new Date(JUNE_2030));
        p.setRevocationEnabled(revocation);
        p.addCertStore(store);
        return p;
    }

    static X509CertSelector subject(String name) throws Exception {
        X509CertSelector s = new X509CertSelector();
        s.setSubject(cert(name).getSubjectX500Principal());
        return s;
    }

    static void build(String name, PKIXParameters params) {
        try {
            PKIXCertPathBuilderResult r = (PKIXCertPathBuilderResult) CertPathBuilder.getInstance("PKIX").build(params);
            StringBuilder b = new StringBuilder();
            for (Certificate c : r.getCertPath().getCertificates()) {
                X509Certificate x = (X509Certificate) c;
                b.append(cn(x)).append(" (").append(x.getSerialNumber().toString(16)).append(") <- ");
            }
            b.append(cn(r.getTrustAnchor().getTrustedCert()));
            X509Certificate target = (X509Certificate) r.getCertPath().getCertificates().get(0);
            System.out.println(name + ": " + b + ", key " + r.getPublicKey().equals(target.getPublicKey()));
        } catch (CertPathBuilderException e) {
            System.out.println(name + ": CertPathBuilderException");
        } catch (Exception e) {
            System.out.println(name + ": " + e.getClass().getName());
        }
    }

    static void query(String name, CertSelector s) throws Exception {
        List<String> found = new ArrayList<String>();
        for (Certificate c : store.getCertificates(s)) {
            found.add(cn((X509Certificate) c));
        }
        Collections.sort(found);
        System.out.println("certs " + name + ": " + found);
    }

    static void query(String name, X509CRLSelector s) throws Exception {
        List<String> found = new ArrayList<String>();
        for (CRL c : store.getCRLs(s)) {
            found.add(((X509CRL) c).getIssuerX500Principal().getName());
        }
        Collections.sort(found);
        System.out.println("crls " + name + ": " + found);
    }

    public static void main(String[] args) throws Exception {
        cf = CertificateFactory.getInstance("X.509");
        Collection<Object> all = new ArrayList<Object>();
        for (String n : NAMES) {
            all.add(cert(n));
        }
        all.add(cf.generateCRL(new FileInputStream("certs/pkix/inter.crl")));
        all.add(cf.generateCRL(new FileInputStream("certs/pkix/root.crl")));
        all.add("not a certificate");
        store = CertStore.getInstance("Collection", new CollectionCertStoreParameters(all));
        System.out.println("store " + store.getType() + " default " + CertStore.getDefaultType() + " builder "
                + CertPathBuilder.getDefaultType() + " all " + store.getCertificates(null).size() + " crls "
                + store.getCRLs(null).size());

        build("leaf", params(subject("leaf"), true, "root"));
        build("leaf, both roots trusted", params(subject("leaf"), false, "other-root", "root"));
        build("other leaf", params(subject("other-leaf"), false, "other-root", "root"));
        build("other leaf, root trusted only", params(subject("other-leaf"), false, "root"));
        build("revoked leaf", params(subject("leaf-revoked"), true, "root"));
        build("revoked leaf, no revocation", params(subject("leaf-revoked"), false, "root"));
        build("too deep", params(subject("subleaf"), false, "root"));
        build("no CA above", params(subject("nocaleaf"), false, "root"));
        build("expired", params(subject("expired"), false, "root"));
        build("intermediate as target", params(subject("inter"), true, "root"));
        PKIXBuilderParameters shortPaths = params(subject("leaf"), false, "root");
        shortPaths.setMaxPathLength(0);
        build("max path length 0", shortPaths);
        X509CertSelector serial = new X509CertSelector();
        serial.setSerialNumber(new BigInteger("1001", 16));
        serial.setIssuer(cert("inter").getSubjectX500Principal());
        build("by issuer and serial", params(serial, true, "root"));
        X509CertSelector nobody = new X509CertSelector();
        nobody.setSubject("CN=nobody");
        build("no target", params(nobody, false, "root"));
        build("validator parameters", new PKIXParameters(Collections.singleton(new TrustAnchor(cert("root"), null))));
        try {
            new PKIXBuilderParameters(Collections.singleton(new TrustAnchor(cert("root"), null)), null)
                    .setMaxPathLength(-2);
        } catch (Exception e) {
            System.out.println("max path length -2: " + e.getClass().getName());
        }

        X509Certificate leaf = cert("leaf");
        X509Certificate inter = cert("inter");
        query("by subject string", subjectString("CN=Path Intermediate CA, O=Quirn Path Test, C=GB"));
        X509CertSelector s = new X509CertSelector();
        s.setIssuer(inter.getSubjectX500Principal());
        query("by issuer", s);
        s = new X509CertSelector();
        s.setBasicConstraints(0);
        query("CAs", s);
        s.setBasicConstraints(-2);
        query("end entities", s);
        s = new X509CertSelector();
        s.setKeyUsage(new boolean[] {false, false, false, false, false, true});
        query("keyCertSign or no key usage", s);
        s = new X509CertSelector();
        Set<String> eku = new HashSet<String>();
        eku.add("1.3.6.1.5.5.7.3.1");
        s.setExtendedKeyUsage(eku);
        query("serverAuth or no EKU", s);
        s = new X509CertSelector();
        s.addSubjectAlternativeName(2, "LEAF.example.org");
        query("SAN dNSName", s);
        s = new X509CertSelector();
        s.setSubjectPublicKey(leaf.getPublicKey());
        query("public key", s);
        s.setSubjectPublicKey(leaf.getPublicKey().getEncoded());
        query("public key bytes", s);
        s = new X509CertSelector();
        s.setSubjectPublicKeyAlgID("1.2.840.113549.1.1.1");
        s.setCertificateValid(new Date(JUNE_2030));
        s.setSubject(new X500Principal("O=Quirn Path Test, CN=expired.example.org"));
        query("RSA, valid in 2030, expired's subject", s);
        s = new X509CertSelector();
        byte[] ski = inter.getExtensionValue("2.5.29.14");
        s.setSubjectKeyIdentifier(stripOctetString(ski));
        query("subject key id", s);
        s = new X509CertSelector();
        s.setAuthorityKeyIdentifier(stripOctetString(leaf.getExtensionValue("2.5.29.35")));
        query("authority key id", s);
        s = new X509CertSelector();
        s.setCertificate(leaf);
        query("certificate", s);
        s = new X509CertSelector();
        s.setPolicy(new HashSet<String>());
        query("any policy", s);
        s = new X509CertSelector();
        s.setSubject(leaf.getSubjectX500Principal().getEncoded());
        X509CertSelector c = (X509CertSelector) s.clone();
        s.setSubject((X500Principal) null);
        query("clone keeps subject", c);
        System.out.println("selector getters: " + c.getSubjectAsString() + " " + c.getBasicConstraints() + " "
                + c.getMatchAllSubjectAltNames() + " " + c.getIssuer() + " " + c.getKeyUsage());
        try {
            s.setSubject("not a name");
        } catch (java.io.IOException e) {
            System.out.println("bad subject: " + e.getClass().getName());
        }
        try {
            s.setBasicConstraints(-3);
        } catch (IllegalArgumentException e) {
            System.out.println("bad basic constraints: " + e.getClass().getName());
        }

        s = new X509CertSelector();
        s.setNameConstraints(stripOctetString(cert("ncca").getExtensionValue("2.5.29.30")));
        query("within ncca's name constraints", s);
        s = new X509CertSelector();
        s.addPathToName(2, "www.other.example.org");
        query("path to a DNS name outside ncca's", s);
        s = new X509CertSelector();
        s.addPathToName(4, "CN=x, O=Quirn Path Test");
        s.addSubjectAlternativeName(2, "nothing.example.org");
        s.addSubjectAlternativeName(2, "www.good.example.org");
        s.setMatchAllSubjectAltNames(false);
        query("path to a directory name, any of two DNS names", s);
        build("constrained leaf", params(subject("ncok"), false, "root"));
        build("constrained leaf outside", params(subject("ncdns"), false, "root"));

        s = new X509CertSelector();
        s.setSubjectAlternativeNames(new ArrayList<List<?>>());
        s.setPathToNames(new ArrayList<List<?>>());
        query("empty name lists", s);
        System.out.println("empty name lists kept: " + s.getSubjectAlternativeNames() + " " + s.getPathToNames());
        s = new X509CertSelector();
        s.setSubject("CN=x");
        s.setSerialNumber(BigInteger.TEN);
        s.setBasicConstraints(2);
        s.setKeyUsage(new boolean[] {true, false, false, false, false, true});
        System.out.println(s);
        X509CRLSelector text = new X509CRLSelector();
        text.addIssuerName("CN=x");
        text.setMinCRLNumber(BigInteger.ONE);
        text.setDateAndTime(new Date(JUNE_2030));
        System.out.println(text);

        X509CRLSelector r = new X509CRLSelector();
        query("all", r);
        r.addIssuer(inter.getSubjectX500Principal());
        query("inter's", r);
        r.addIssuerName("CN=Path Root CA, O=Quirn Path Test, C=GB");
        query("inter's and root's", r);
        r.setMinCRLNumber(BigInteger.valueOf(10));
        query("number >= 10", r);
        r.setMinCRLNumber(null);
        r.setMaxCRLNumber(BigInteger.valueOf(10));
        query("number <= 10", r);
        r.setMaxCRLNumber(null);
        r.setDateAndTime(new Date(JUNE_2030));
        query("current in 2030", r);
        r.setDateAndTime(new Date(JUNE_2030 - 20L * 365 * 86400000L));
        query("current in 2010", r);
        X509CRLSelector rc = (X509CRLSelector) r.clone();
        System.out.println("crl selector: issuers " + rc.getIssuers().size() + " names " + rc.getIssuerNames().size()
                + " min " + rc.getMinCRL() + " date " + rc.getDateAndTime().getTime() + " checking "
                + rc.getCertificateChecking());

        try {
            CertStore.getInstance("Collection", new LDAPCertStoreParameters());
        } catch (InvalidAlgorithmParameterException e) {
            System.out.println("Collection with LDAP parameters: " + e.getClass().getName());
        }
        LDAPCertStoreParameters ldap = new LDAPCertStoreParameters("ldap.example.org");
        System.out.println("LDAP parameters: " + ldap.getServerName() + ":" + ldap.getPort() + " default "
                + new LDAPCertStoreParameters().getServerName() + ":" + new LDAPCertStoreParameters().getPort());
        System.out.println("store parameters: "
                + (((CollectionCertStoreParameters) store.getCertStoreParameters()).getCollection() == all));
    }

    static X509CertSelector subjectString(String name) throws Exception {
        X509CertSelector s = new X509CertSelector();
        s.setSubject(name);
        return s;
    }

    /** The extnValue content of getExtensionValue's OCTET STRING (short form lengths only). */
    static byte[] stripOctetString(byte[] v) {
        byte[] out = new byte[v.length - 2];
        System.arraycopy(v, 2, out, 0, out.length);
        return out;
    }
}
