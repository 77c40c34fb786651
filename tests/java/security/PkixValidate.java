// CertPathValidator "PKIX" over openssl's chains (tools/reference/gen_certpath_certs.sh) at a
// fixed date: a valid chain with CRLs from a Collection CertStore, then one fault per case
// (revoked, expired, not yet valid, wrong signature, no CA basic constraint, path length,
// unknown critical extension with and without a checker that handles it, no trust anchor,
// no CRL), each printing the failing certificate's index and the reason; and the valid policy
// tree of chains with certificate policies, qualifiers, anyPolicy and initial policy sets; name
// constraints on DNS and directory names.
import java.io.FileInputStream;
import java.security.InvalidAlgorithmParameterException;
import java.security.cert.CRL;
import java.security.cert.CertPath;
import java.security.cert.CertPathParameters;
import java.security.cert.CertPathValidator;
import java.security.cert.CertPathValidatorException;
import java.security.cert.CertStore;
import java.security.cert.Certificate;
import java.security.cert.CertificateFactory;
import java.security.cert.CollectionCertStoreParameters;
import java.security.cert.PKIXCertPathChecker;
import java.security.cert.PKIXCertPathValidatorResult;
import java.security.cert.PKIXParameters;
import java.security.cert.PolicyNode;
import java.security.cert.PolicyQualifierInfo;
import java.security.cert.TrustAnchor;
import java.security.cert.X509CertSelector;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.Date;
import java.util.HashSet;
import java.util.Iterator;
import java.util.List;
import java.util.Set;

public class PkixValidate {
    static final long JUNE_2030 = 1906502400000L;   // 2030-06-01T00:00:00Z
    static CertificateFactory cf;

    static final java.util.Map<String, X509Certificate> parsed = new java.util.HashMap<String, X509Certificate>();

    static X509Certificate cert(String name) throws Exception {
        X509Certificate c = parsed.get(name);
        if (c == null) {
            c = (X509Certificate) cf.generateCertificate(new FileInputStream("certs/pkix/" + name + ".pem"));
            parsed.put(name, c);
        }
        return c;
    }

    static CRL crl(String name) throws Exception {
        return cf.generateCRL(new FileInputStream("certs/pkix/" + name));
    }

    static CertPath path(Object... certs) throws Exception {
        List<Certificate> list = new ArrayList<Certificate>();
        for (Object c : certs) {
            list.add(c instanceof String ? cert((String) c) : (Certificate) c);
        }
        return cf.generateCertPath(list);
    }

    static PKIXParameters params(boolean revocation, CertStore store, String... anchors) throws Exception {
        Set<TrustAnchor> set = new HashSet<TrustAnchor>();
        for (String a : anchors) {
            set.add(new TrustAnchor(cert(a), null));
        }
        PKIXParameters p = new PKIXParameters(set);
        p.setDate(new Date(JUNE_2030));
        p.setRevocationEnabled(revocation);
        if (store != null) {
            p.addCertStore(store);
        }
        return p;
    }

    static void validate(String name, CertPath path, CertPathParameters params) {
        try {
            PKIXCertPathValidatorResult r = (PKIXCertPathValidatorResult) CertPathValidator.getInstance("PKIX")
                    .validate(path, params);
            TrustAnchor a = r.getTrustAnchor();
            X509Certificate target = (X509Certificate) path.getCertificates().get(0);
            System.out.println(name + ": valid, anchor " + (a.getTrustedCert() != null
                    ? a.getTrustedCert().getSubjectX500Principal() : a.getCA()) + ", target key "
                    + r.getPublicKey().equals(target.getPublicKey()) + ", policy tree "
                    + (r.getPolicyTree() == null ? "null" : ""));
            if (r.getPolicyTree() != null) {
                tree(r.getPolicyTree(), null);
            }
        } catch (CertPathValidatorException e) {
            System.out.println(name + ": " + e.getClass().getSimpleName() + " index " + e.getIndex() + " ("
                    + e.getMessage() + ") path " + (e.getCertPath() == null ? "null" : "" + (e.getCertPath() == path)));
        } catch (Exception e) {
            System.out.println(name + ": " + e.getClass().getName());
        }
    }

    static void tree(PolicyNode n, PolicyNode parent) {
        StringBuilder b = new StringBuilder("  ");
        for (int i = 0; i < n.getDepth(); i++) {
            b.append("  ");
        }
        List<String> expected = new ArrayList<String>(n.getExpectedPolicies());
        Collections.sort(expected);
        b.append(n.getDepth()).append(' ').append(n.getValidPolicy()).append(n.isCritical() ? " critical" : "")
                .append(" expected ").append(expected).append(" parent ").append(n.getParent() == parent);
        List<String> qualifiers = new ArrayList<String>();
        for (PolicyQualifierInfo q : n.getPolicyQualifiers()) {
            qualifiers.add(q.getPolicyQualifierId() + " " + q.getPolicyQualifier().length + "/" + q.getEncoded().length);
        }
        Collections.sort(qualifiers);
        b.append(" qualifiers ").append(qualifiers);
        System.out.println(b);
        List<PolicyNode> children = new ArrayList<PolicyNode>();
        for (Iterator<? extends PolicyNode> i = n.getChildren(); i.hasNext();) {
            children.add(i.next());
        }
        Collections.sort(children, new java.util.Comparator<PolicyNode>() {
            public int compare(PolicyNode a, PolicyNode b) {
                return a.getValidPolicy().compareTo(b.getValidPolicy());
            }
        });
        for (PolicyNode c : children) {
            tree(c, n);
        }
        try {
            n.getChildren().remove();
            System.out.println("  children removable");
        } catch (RuntimeException e) {
            // the tree cannot be changed through its iterators
        }
    }

    /** Handles one critical extension; with fail set, rejects every certificate that has it. */
    static class Handler extends PKIXCertPathChecker {
        final String oid;
        final boolean fail;
        int seen;

        Handler(String oid, boolean fail) {
            this.oid = oid;
            this.fail = fail;
        }

        public void init(boolean forward) throws CertPathValidatorException {
            if (forward) {
                throw new CertPathValidatorException("forward checking not supported");
            }
        }

        public boolean isForwardCheckingSupported() {
            return false;
        }

        public Set<String> getSupportedExtensions() {
            return Collections.singleton(oid);
        }

        public void check(Certificate cert, Collection<String> unresolved) throws CertPathValidatorException {
            if (unresolved.remove(oid) && fail) {
                throw new CertPathValidatorException("rejected by the checker");
            }
        }
    }

    public static void main(String[] args) throws Exception {
        cf = CertificateFactory.getInstance("X.509");
        CertPathValidator v = CertPathValidator.getInstance("PKIX");
        System.out.println(v.getAlgorithm() + " default " + CertPathValidator.getDefaultType());
        CertStore crls = CertStore.getInstance("Collection",
                new CollectionCertStoreParameters(Arrays.asList(crl("inter.crl"), crl("root.crl"))));
        CertStore onlyInterCrl = CertStore.getInstance("Collection",
                new CollectionCertStoreParameters(Arrays.asList(crl("inter.crl"))));

        validate("valid with CRLs", path("leaf", "inter"), params(true, crls, "root"));
        validate("valid without revocation", path("leaf", "inter"), params(false, null, "root"));
        validate("valid among anchors", path("leaf", "inter"), params(false, null, "other-root", "root"));
        validate("target alone", path("inter"), params(true, crls, "root"));
        PKIXParameters byKey = params(false, null, "root");
        X509Certificate root = cert("root");
        byKey.setTrustAnchors(Collections.singleton(new TrustAnchor(root.getSubjectX500Principal(), root.getPublicKey(),
                null)));
        validate("anchor by name and key", path("leaf", "inter"), byKey);

        validate("revoked", path("leaf-revoked", "inter"), params(true, crls, "root"));
        validate("revoked CA", path("subleaf", "sub", "inter"), params(true, crls, "root"));
        validate("no CRL for the intermediate", path("leaf", "inter"), params(true, onlyInterCrl, "root"));
        validate("no CRLs at all", path("leaf", "inter"), params(true, null, "root"));
        CertStore partial = CertStore.getInstance("Collection",
                new CollectionCertStoreParameters(Arrays.asList(crl("inter-partial.crl"), crl("root.crl"))));
        validate("CRL for two reasons only", path("leaf", "inter"), params(true, partial, "root"));
        CertStore usersOnly = CertStore.getInstance("Collection",
                new CollectionCertStoreParameters(Arrays.asList(crl("inter.crl"), crl("root-users.crl"))));
        validate("CA checked against a CRL for end entities", path("leaf", "inter"), params(true, usersOnly, "root"));
        validate("expired", path("expired", "inter"), params(false, null, "root"));
        PKIXParameters early = params(false, null, "root");
        early.setDate(new Date(JUNE_2030 - 20L * 365 * 86400000L));
        validate("not yet valid", path("leaf", "inter"), early);

        byte[] der = cert("leaf").getEncoded();
        der[der.length - 1] ^= 1;
        Certificate broken = cf.generateCertificate(new java.io.ByteArrayInputStream(der));
        validate("wrong signature", path(broken, "inter"), params(false, null, "root"));
        validate("signed by another key", path("leaf", "other-inter"), params(false, null, "root", "other-root"));
        validate("no CA basic constraint", path("nocaleaf", "noca"), params(false, null, "root"));
        validate("path length exceeded", path("subleaf", "sub", "inter"), params(false, null, "root"));
        validate("unknown critical extension", path("critext", "inter"), params(false, null, "root"));
        PKIXParameters handled = params(false, null, "root");
        handled.addCertPathChecker(new Handler("1.2.3.4.5.6.7", false));
        validate("critical extension handled", path("critext", "inter"), handled);
        PKIXParameters rejecting = params(false, null, "root");
        rejecting.addCertPathChecker(new Handler("1.2.3.4.5.6.7", true));
        validate("checker rejects", path("critext", "inter"), rejecting);
        validate("no trust anchor", path("other-leaf", "other-inter"), params(false, null, "root"));
        validate("gap in the chain", path("leaf", "root"), params(false, null, "root"));

        String p1 = "1.3.6.1.4.1.99999.1.1";
        String p2 = "1.3.6.1.4.1.99999.1.2";
        validate("policy leaf", path("polleaf", "polca"), params(false, null, "root"));
        validate("anyPolicy leaf", path("polany", "polca"), params(false, null, "root"));
        PKIXParameters inhibited = params(false, null, "root");
        inhibited.setAnyPolicyInhibited(true);
        validate("anyPolicy inhibited", path("polany", "polca"), inhibited);
        validate("critical qualifiers", path("polcrit", "polca"), params(false, null, "root"));
        PKIXParameters accepted = params(false, null, "root");
        accepted.setPolicyQualifiersRejected(false);
        validate("critical qualifiers accepted", path("polcrit", "polca"), accepted);
        PKIXParameters explicit = params(false, null, "root");
        explicit.setExplicitPolicyRequired(true);
        validate("explicit policy, none present", path("leaf", "inter"), explicit);
        validate("explicit policy present", path("polleaf", "polca"), explicit);
        PKIXParameters initial = params(false, null, "root");
        initial.setInitialPolicies(Collections.singleton(p1));
        validate("initial policy met", path("polleaf", "polca"), initial);
        initial.setInitialPolicies(Collections.singleton(p2));
        validate("initial policy not met", path("polleaf", "polca"), initial);
        initial.setExplicitPolicyRequired(true);
        validate("initial policy not met, explicit", path("polleaf", "polca"), initial);

        validate("name constraints met", path("ncok", "ncca"), params(false, null, "root"));
        validate("DNS name not permitted", path("ncdns", "ncca"), params(false, null, "root"));
        validate("DNS name excluded", path("ncexcluded", "ncca"), params(false, null, "root"));
        validate("subject not permitted", path("ncdn", "ncca"), params(false, null, "root"));
        validate("common name as host not permitted", path("nccn", "ncca"), params(false, null, "root"));

        PKIXParameters constrained = params(false, null, "root");
        X509CertSelector sel = new X509CertSelector();
        sel.setSubject("CN=someone else");
        constrained.setTargetCertConstraints(sel);
        validate("target constraints", path("leaf", "inter"), constrained);
        sel.setSubject(cert("leaf").getSubjectX500Principal());
        constrained.setTargetCertConstraints(sel);
        validate("target constraints met", path("leaf", "inter"), constrained);

        PKIXCertPathValidatorResult none = (PKIXCertPathValidatorResult) v.validate(path(), params(true, null, "root"));
        System.out.println("empty path: anchor key " + none.getPublicKey().equals(cert("root").getPublicKey())
                + ", tree " + none.getPolicyTree().getDepth() + " " + none.getPolicyTree().getValidPolicy() + " "
                + none.getPolicyTree().getChildren().hasNext() + " [" + none.getPolicyTree().toString().trim() + "]");
        validate("wrong parameters", path("leaf", "inter"), new CertPathParameters() {
            public Object clone() {
                return this;
            }
        });
        try {
            new PKIXParameters(new HashSet<TrustAnchor>());
        } catch (InvalidAlgorithmParameterException e) {
            System.out.println("no anchors: " + e.getClass().getName());
        }
        PKIXParameters p = params(true, crls, "root");
        PKIXParameters copy = (PKIXParameters) p.clone();
        copy.setRevocationEnabled(false);
        System.out.println("params: revocation " + p.isRevocationEnabled() + " copy " + copy.isRevocationEnabled()
                + " stores " + p.getCertStores().size() + " anchors " + p.getTrustAnchors().size() + " policies "
                + p.getInitialPolicies() + " qualifiers rejected " + p.getPolicyQualifiersRejected() + " explicit "
                + p.isExplicitPolicyRequired() + " date " + p.getDate().getTime());
        try {
            p.getTrustAnchors().clear();
        } catch (UnsupportedOperationException e) {
            System.out.println("anchors are unmodifiable");
        }
    }
}
