/*
 * CertPathValidator "PKIX": basic path validation in the manner of RFC 5280 section 6, from
 * the trust anchor down to the target. Per certificate, in this order: key usage and basic
 * constraints of CA certificates, name constraints, issuer/subject chaining, signature,
 * validity at the parameters' date, revocation through the CertStores' CRLs, the caller's
 * checkers, then any critical extension nobody handled.
 *
 * Policy processing is reduced: certificate policies grow the valid policy tree (qualifiers
 * kept, anyPolicy expanded unless inhibited by the parameters), the tree is pruned and cut
 * to the initial policy set, and an explicit policy is required only when the parameters
 * ask; policy mappings and the certificates' own policy constraints and inhibitAnyPolicy are
 * not processed, so those extensions stay unhandled when critical.
 */
package norq.security.provider;

import java.io.IOException;
import java.security.GeneralSecurityException;
import java.security.InvalidAlgorithmParameterException;
import java.security.PublicKey;
import java.security.cert.CRL;
import java.security.cert.CertPath;
import java.security.cert.CertPathParameters;
import java.security.cert.CertPathValidatorException;
import java.security.cert.CertPathValidatorResult;
import java.security.cert.CertPathValidatorSpi;
import java.security.cert.CertSelector;
import java.security.cert.CertStore;
import java.security.cert.CertStoreException;
import java.security.cert.Certificate;
import java.security.cert.CertificateExpiredException;
import java.security.cert.CertificateNotYetValidException;
import java.security.cert.PKIXCertPathChecker;
import java.security.cert.PKIXCertPathValidatorResult;
import java.security.cert.PKIXParameters;
import java.security.cert.PolicyQualifierInfo;
import java.security.cert.TrustAnchor;
import java.security.cert.X509CRL;
import java.security.cert.X509CRLEntry;
import java.security.cert.X509CRLSelector;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Date;
import java.util.HashSet;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;
import javax.security.auth.x500.X500Principal;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.x509.DerCRLEntry;
import norq.security.x509.NameTrees;
import norq.security.x509.PolicyTree;

public final class PKIXValidator extends CertPathValidatorSpi {
    private static final String KEY_USAGE = "2.5.29.15";
    private static final String BASIC_CONSTRAINTS = "2.5.29.19";
    private static final String NAME_CONSTRAINTS = "2.5.29.30";
    private static final String CERT_POLICIES = "2.5.29.32";
    private static final String DELTA_CRL_INDICATOR = "2.5.29.27";
    private static final String ISSUING_DISTRIBUTION_POINT = "2.5.29.28";
    // extensions handled here (or harmless to a path user) whether critical or not
    private static final String[] HANDLED = {KEY_USAGE, BASIC_CONSTRAINTS, NAME_CONSTRAINTS, CERT_POLICIES,
        "2.5.29.14", "2.5.29.35", "2.5.29.17", "2.5.29.18", "2.5.29.37"};
    private static final int KEY_CERT_SIGN = 5;
    private static final int REMOVE_FROM_CRL = 8;

    public CertPathValidatorResult engineValidate(CertPath path, CertPathParameters params)
            throws CertPathValidatorException, InvalidAlgorithmParameterException {
        if (!(params instanceof PKIXParameters)) {
            throw new InvalidAlgorithmParameterException("inappropriate params, must be an instance of PKIXParameters");
        }
        if (path == null) {
            throw new NullPointerException("certPath");
        }
        if (!path.getType().equals("X.509") && !path.getType().equals("X509")) {
            throw new InvalidAlgorithmParameterException("inappropriate certification path type specified, "
                    + "must be X.509 or X509");
        }
        return validate(path, (PKIXParameters) params);
    }

    /** Validates a path of X.509 certificates; also the builder's last step. */
    static PKIXCertPathValidatorResult validate(CertPath path, PKIXParameters params)
            throws CertPathValidatorException {
        List<? extends Certificate> list = path.getCertificates();
        if (list.isEmpty()) {
            // nothing to check: the first anchor vouches for itself
            TrustAnchor anchor = params.getTrustAnchors().iterator().next();
            X509Certificate tc = anchor.getTrustedCert();
            return new PKIXCertPathValidatorResult(anchor, PolicyTree.root(),
                    tc != null ? tc.getPublicKey() : anchor.getCAPublicKey());
        }
        X509Certificate[] certs = new X509Certificate[list.size()];
        for (int i = 0; i < certs.length; i++) {
            certs[i] = (X509Certificate) list.get(i);
        }
        CertSelector target = params.getTargetCertConstraints();
        if (target != null && !target.match(certs[0])) {
            throw new CertPathValidatorException("target certificate constraints check failed", null, path, 0);
        }
        X500Principal firstIssuer = certs[certs.length - 1].getIssuerX500Principal();
        CertPathValidatorException last = null;
        for (TrustAnchor anchor : params.getTrustAnchors()) {
            X509Certificate tc = anchor.getTrustedCert();
            X500Principal name = tc != null ? tc.getSubjectX500Principal() : anchor.getCA();
            if (!name.equals(firstIssuer)) {
                continue;
            }
            try {
                return new Run(path, certs, params, anchor).validate();
            } catch (CertPathValidatorException e) {
                last = e;
            }
        }
        if (last != null) {
            throw last;
        }
        throw new CertPathValidatorException("Path does not chain with any of the trust anchors", null, null, -1);
    }

    /** One attempt with one trust anchor: the working state of RFC 5280 section 6.1. */
    private static final class Run {
        private final CertPath path;
        private final X509Certificate[] certs;
        private final PKIXParameters params;
        private final TrustAnchor anchor;
        private final Date date;
        private final List<PKIXCertPathChecker> checkers;
        private final ArrayList<byte[]> nameConstraints = new ArrayList<byte[]>();
        private PublicKey workingKey;
        private X500Principal workingName;
        private int maxPathLength;
        private PolicyTree policyTree = PolicyTree.root();

        Run(CertPath path, X509Certificate[] certs, PKIXParameters params, TrustAnchor anchor) {
            this.path = path;
            this.certs = certs;
            this.params = params;
            this.anchor = anchor;
            Date d = params.getDate();
            this.date = d != null ? d : new Date();
            this.checkers = params.getCertPathCheckers();
            X509Certificate tc = anchor.getTrustedCert();
            workingKey = tc != null ? tc.getPublicKey() : anchor.getCAPublicKey();
            workingName = tc != null ? tc.getSubjectX500Principal() : anchor.getCA();
            maxPathLength = certs.length;
            if (anchor.getNameConstraints() != null) {
                nameConstraints.add(anchor.getNameConstraints());
            }
        }

        /** The entry's extensions, critical ones first. */
        private List<String> extensionOIDs(X509CRLEntry entry) {
            List<String> oids = new ArrayList<String>();
            Set<String> critical = entry.getCriticalExtensionOIDs();
            if (critical != null) {
                oids.addAll(critical);
            }
            Set<String> other = entry.getNonCriticalExtensionOIDs();
            if (other != null) {
                oids.addAll(other);
            }
            return oids;
        }

        private CertPathValidatorException fail(String message, Throwable cause, int index) {
            return new CertPathValidatorException(message, cause, path, index);
        }

        PKIXCertPathValidatorResult validate() throws CertPathValidatorException {
            for (PKIXCertPathChecker c : checkers) {
                c.init(false);
            }
            int n = certs.length;
            for (int i = 0; i < n; i++) {
                int index = n - 1 - i;
                X509Certificate cert = certs[index];
                boolean last = index == 0;
                Set<String> critical = cert.getCriticalExtensionOIDs();
                Set<String> unresolved = new HashSet<String>();
                if (critical != null) {
                    unresolved.addAll(critical);
                }
                if (!last) {
                    checkCA(cert, index);
                }
                checkNames(cert, index, last);
                if (!cert.getIssuerX500Principal().equals(workingName)) {
                    throw fail("subject/issuer name chaining check failed", null, index);
                }
                checkSignature(cert, index);
                checkValidity(cert, index);
                if (params.isRevocationEnabled()) {
                    checkRevocation(cert, index);
                }
                processPolicies(cert, index, i + 1);
                for (PKIXCertPathChecker c : checkers) {
                    try {
                        c.check(cert, unresolved);
                    } catch (CertPathValidatorException e) {
                        throw fail(e.getMessage(), e.getCause(), index);
                    }
                }
                for (String oid : HANDLED) {
                    unresolved.remove(oid);
                }
                if (!unresolved.isEmpty()) {
                    throw fail("unrecognized critical extension(s)", null, index);
                }
                workingKey = cert.getPublicKey();
                workingName = cert.getSubjectX500Principal();
            }
            endPolicies();
            return new PKIXCertPathValidatorResult(anchor, policyTree, workingKey);
        }

        /** Key usage keyCertSign and basic constraints of a certificate that signs the next one. */
        private void checkCA(X509Certificate cert, int index) throws CertPathValidatorException {
            boolean[] usage = cert.getKeyUsage();
            if (usage != null && (usage.length <= KEY_CERT_SIGN || !usage[KEY_CERT_SIGN])) {
                throw fail("CA key usage check failed: keyCertSign bit is not set", null, index);
            }
            int pathLen = cert.getBasicConstraints();
            if (pathLen < 0) {
                throw fail("basic constraints check failed: this is not a CA certificate", null, index);
            }
            if (!selfIssued(cert)) {
                if (maxPathLength <= 0) {
                    throw fail("basic constraints check failed: pathLenConstraint violated - "
                            + "this cert must be the last cert in the certification path", null, index);
                }
                maxPathLength--;
            }
            if (pathLen < maxPathLength) {
                maxPathLength = pathLen;
            }
        }

        private static boolean selfIssued(X509Certificate cert) {
            return cert.getSubjectX500Principal().equals(cert.getIssuerX500Principal());
        }

        /** The certificate's names (NameTrees.namesOf) against the constraints of every CA above. */
        private void checkNames(X509Certificate cert, int index, boolean last) throws CertPathValidatorException {
            try {
                if (!nameConstraints.isEmpty() && !(selfIssued(cert) && !last)) {
                    List<List<?>> names = NameTrees.namesOf(cert);
                    for (byte[] nc : nameConstraints) {
                        for (List<?> name : names) {
                            if (!NameTrees.permits(nc, name)) {
                                throw fail("name constraints check failed", null, index);
                            }
                        }
                    }
                }
                byte[] nc = cert.getExtensionValue(NAME_CONSTRAINTS);
                if (nc != null && !last) {
                    nameConstraints.add(new DerValue(nc).getOctetString());
                }
            } catch (IOException e) {
                throw fail("name constraints check failed", e, index);
            } catch (java.security.cert.CertificateParsingException e) {
                throw fail("name constraints check failed", e, index);
            }
        }

        private void checkSignature(X509Certificate cert, int index) throws CertPathValidatorException {
            try {
                String provider = params.getSigProvider();
                if (provider == null) {
                    cert.verify(workingKey);
                } else {
                    cert.verify(workingKey, provider);
                }
            } catch (GeneralSecurityException e) {
                throw fail("signature check failed", e, index);
            }
        }

        private void checkValidity(X509Certificate cert, int index) throws CertPathValidatorException {
            try {
                cert.checkValidity(date);
            } catch (CertificateExpiredException e) {
                throw fail("validity check failed", e, index);
            } catch (CertificateNotYetValidException e) {
                throw fail("validity check failed", e, index);
            }
        }

        /**
         * A complete CRL of the certificate's issuer from the CertStores, current at the date and
         * signed by the issuer's key, must not list it. Delta CRLs and CRLs fetched from
         * distribution points are not used.
         */
        private void checkRevocation(X509Certificate cert, int index) throws CertPathValidatorException {
            X509CRLSelector selector = new X509CRLSelector();
            selector.addIssuer(cert.getIssuerX500Principal());
            selector.setDateAndTime(date);
            boolean usable = false;
            for (CertStore store : params.getCertStores()) {
                Collection<? extends CRL> crls;
                try {
                    crls = store.getCRLs(selector);
                } catch (CertStoreException e) {
                    continue;
                }
                for (CRL c : crls) {
                    X509CRL crl = (X509CRL) c;
                    if (crl.hasUnsupportedCriticalExtension() || !isComplete(crl, cert) || !signedBy(crl, workingKey)) {
                        continue;
                    }
                    usable = true;
                    X509CRLEntry entry = crl.getRevokedCertificate(cert);
                    if (entry == null) {
                        continue;
                    }
                    int reason = entry instanceof DerCRLEntry ? ((DerCRLEntry) entry).getReasonCode() : 0;
                    if (reason == REMOVE_FROM_CRL) {
                        continue;
                    }
                    if (entry.hasUnsupportedCriticalExtension()) {
                        throw fail("Unrecognized critical extension(s) in revoked CRL entry", null, index);
                    }
                    String why = reason < 0 ? "UNSPECIFIED" : DerCRLEntry.reasonName(reason);
                    throw fail("Certificate has been revoked, reason: " + why + ", revocation date: "
                            + entry.getRevocationDate() + ", authority: " + crl.getIssuerX500Principal()
                            + ", extension OIDs: " + extensionOIDs(entry), null, index);
                }
            }
            if (!usable) {
                throw fail("Could not determine revocation status", null, index);
            }
        }

        /**
         * Whether the CRL alone can tell the certificate's status: not a delta CRL, and not
         * limited by its issuing distribution point to other kinds of certificate, to some
         * reasons or to attribute certificates.
         */
        private static boolean isComplete(X509CRL crl, X509Certificate cert) {
            if (crl.getExtensionValue(DELTA_CRL_INDICATOR) != null) {
                return false;
            }
            byte[] idp = crl.getExtensionValue(ISSUING_DISTRIBUTION_POINT);
            if (idp == null) {
                return true;
            }
            try {
                DerReader in = new DerValue(new DerValue(idp).getOctetString()).contents();
                boolean ca = cert.getBasicConstraints() >= 0;
                while (in.hasMore()) {
                    DerValue f = in.read();
                    int field = f.getTagNumber();
                    if (field == 3) {
                        return false;   // onlySomeReasons
                    }
                    if (field == 1 || field == 2 || field == 5) {
                        boolean only = f.withTag(DerValue.TAG_BOOLEAN).getBoolean();
                        if (only && (field == 1 ? ca : field == 2 ? !ca : true)) {
                            return false;
                        }
                    }
                }
                return true;
            } catch (IOException e) {
                return false;
            }
        }

        private boolean signedBy(X509CRL crl, PublicKey key) {
            try {
                String provider = params.getSigProvider();
                if (provider == null) {
                    crl.verify(key);
                } else {
                    crl.verify(key, provider);
                }
                return true;
            } catch (GeneralSecurityException e) {
                return false;
            }
        }

        /** Grows the policy tree by the certificate's policies at the given depth. */
        private void processPolicies(X509Certificate cert, int index, int depth) throws CertPathValidatorException {
            byte[] ext = cert.getExtensionValue(CERT_POLICIES);
            if (ext == null) {
                policyTree = null;
            } else if (policyTree != null) {
                boolean critical = cert.getCriticalExtensionOIDs() != null
                        && cert.getCriticalExtensionOIDs().contains(CERT_POLICIES);
                try {
                    grow(new DerValue(new DerValue(ext).getOctetString()).getSequence(), critical, depth, index);
                } catch (IOException e) {
                    throw fail("certificate policies check failed", e, index);
                }
                policyTree.prune(depth);
                if (policyTree.isLeafless()) {
                    policyTree = null;
                }
            }
            if (policyTree == null && params.isExplicitPolicyRequired()) {
                throw fail("non-null policy tree required and policy tree is null", null, index);
            }
        }

        private void grow(DerValue[] infos, boolean critical, int depth, int index)
                throws IOException, CertPathValidatorException {
            List<PolicyTree> parents = policyTree.atDepth(depth - 1);
            Set<PolicyQualifierInfo> anyQualifiers = null;
            for (DerValue info : infos) {
                DerReader in = info.contents();
                String policy = in.read().getOID().toString();
                Set<PolicyQualifierInfo> qualifiers = new LinkedHashSet<PolicyQualifierInfo>();
                if (in.hasMore()) {
                    for (DerValue q : in.read().getSequence()) {
                        qualifiers.add(new PolicyQualifierInfo(q.getEncoded()));
                    }
                }
                if (critical && !qualifiers.isEmpty() && params.getPolicyQualifiersRejected()) {
                    throw fail("critical policy qualifiers present in certificate", null, index);
                }
                if (policy.equals(PolicyTree.ANY_POLICY)) {
                    anyQualifiers = qualifiers;
                    continue;
                }
                boolean attached = false;
                for (PolicyTree p : parents) {
                    if (p.getExpectedPolicies().contains(policy)) {
                        new PolicyTree(p, policy, qualifiers, critical, Collections.singleton(policy));
                        attached = true;
                    }
                }
                if (!attached) {
                    for (PolicyTree p : parents) {
                        if (p.getValidPolicy().equals(PolicyTree.ANY_POLICY)) {
                            new PolicyTree(p, policy, qualifiers, critical, Collections.singleton(policy));
                        }
                    }
                }
            }
            if (anyQualifiers != null && !params.isAnyPolicyInhibited()) {
                for (PolicyTree p : parents) {
                    for (String e : p.getExpectedPolicies()) {
                        if (!p.hasChildPolicy(e)) {
                            new PolicyTree(p, e, anyQualifiers, critical, Collections.singleton(e));
                        }
                    }
                }
            }
        }

        /** Cuts the tree to the initial policy set. */
        private void endPolicies() throws CertPathValidatorException {
            Set<String> initial = params.getInitialPolicies();
            if (policyTree == null || initial.isEmpty() || initial.contains(PolicyTree.ANY_POLICY)) {
                return;
            }
            int depth = certs.length;
            for (PolicyTree leaf : policyTree.atDepth(depth)) {
                String p = leaf.getValidPolicy();
                if (!p.equals(PolicyTree.ANY_POLICY) && !initial.contains(p)) {
                    leaf.remove();
                }
            }
            policyTree.prune(depth);
            if (policyTree.isLeafless()) {
                policyTree = null;
                if (params.isExplicitPolicyRequired()) {
                    throw fail("non-null policy tree required and policy tree is null", null, 0);
                }
            }
        }
    }
}
