/*
 * The inputs of PKIX path validation: trust anchors, the date, policy settings, revocation,
 * extra checkers and the CertStores to search. Collections handed in are copied; collections
 * handed out are unmodifiable (checkers and selectors are cloned both ways).
 */
package java.security.cert;

import java.security.InvalidAlgorithmParameterException;
import java.security.KeyStore;
import java.security.KeyStoreException;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Date;
import java.util.Enumeration;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

public class PKIXParameters implements CertPathParameters {
    private Set<TrustAnchor> trustAnchors;
    private Set<String> initialPolicies = Collections.emptySet();
    private List<PKIXCertPathChecker> certPathCheckers = new ArrayList<PKIXCertPathChecker>();
    private List<CertStore> certStores = new ArrayList<CertStore>();
    private Date date;
    private String sigProvider;
    private CertSelector targetConstraints;
    private boolean revocationEnabled = true;
    private boolean explicitPolicyRequired;
    private boolean policyMappingInhibited;
    private boolean anyPolicyInhibited;
    private boolean policyQualifiersRejected = true;

    public PKIXParameters(Set<TrustAnchor> trustAnchors) throws InvalidAlgorithmParameterException {
        setTrustAnchors(trustAnchors);
    }

    /** Every trusted certificate entry of the key store becomes a trust anchor. */
    public PKIXParameters(KeyStore keystore) throws KeyStoreException, InvalidAlgorithmParameterException {
        if (keystore == null) {
            throw new NullPointerException("the keystore parameter must be non-null");
        }
        Set<TrustAnchor> anchors = new HashSet<TrustAnchor>();
        Enumeration<String> aliases = keystore.aliases();
        while (aliases.hasMoreElements()) {
            String alias = aliases.nextElement();
            if (keystore.isCertificateEntry(alias)) {
                Certificate c = keystore.getCertificate(alias);
                if (c instanceof X509Certificate) {
                    anchors.add(new TrustAnchor((X509Certificate) c, null));
                }
            }
        }
        setTrustAnchors(anchors);
    }

    public Set<TrustAnchor> getTrustAnchors() {
        return trustAnchors;
    }

    public void setTrustAnchors(Set<TrustAnchor> trustAnchors) throws InvalidAlgorithmParameterException {
        if (trustAnchors == null) {
            throw new NullPointerException("the trustAnchors parameters must be non-null");
        }
        if (trustAnchors.isEmpty()) {
            throw new InvalidAlgorithmParameterException("the trustAnchors parameter must be non-empty");
        }
        for (Object o : trustAnchors) {
            if (!(o instanceof TrustAnchor)) {
                throw new ClassCastException("all elements of set must be of type java.security.cert.TrustAnchor");
            }
        }
        this.trustAnchors = Collections.unmodifiableSet(new HashSet<TrustAnchor>(trustAnchors));
    }

    public Set<String> getInitialPolicies() {
        return initialPolicies;
    }

    public void setInitialPolicies(Set<String> initialPolicies) {
        if (initialPolicies == null) {
            this.initialPolicies = Collections.emptySet();
            return;
        }
        for (Object o : initialPolicies) {
            if (!(o instanceof String)) {
                throw new ClassCastException("all elements of set must be of type java.lang.String");
            }
        }
        this.initialPolicies = Collections.unmodifiableSet(new HashSet<String>(initialPolicies));
    }

    public void setCertStores(List<CertStore> stores) {
        certStores = new ArrayList<CertStore>();
        if (stores != null) {
            for (Object o : stores) {
                if (!(o instanceof CertStore)) {
                    throw new ClassCastException("all elements of list must be of type java.security.cert.CertStore");
                }
                certStores.add((CertStore) o);
            }
        }
    }

    public void addCertStore(CertStore store) {
        if (store != null) {
            certStores.add(store);
        }
    }

    public List<CertStore> getCertStores() {
        return Collections.unmodifiableList(new ArrayList<CertStore>(certStores));
    }

    public void setRevocationEnabled(boolean val) {
        revocationEnabled = val;
    }

    public boolean isRevocationEnabled() {
        return revocationEnabled;
    }

    public void setExplicitPolicyRequired(boolean val) {
        explicitPolicyRequired = val;
    }

    public boolean isExplicitPolicyRequired() {
        return explicitPolicyRequired;
    }

    public void setPolicyMappingInhibited(boolean val) {
        policyMappingInhibited = val;
    }

    public boolean isPolicyMappingInhibited() {
        return policyMappingInhibited;
    }

    public void setAnyPolicyInhibited(boolean val) {
        anyPolicyInhibited = val;
    }

    public boolean isAnyPolicyInhibited() {
        return anyPolicyInhibited;
    }

    public void setPolicyQualifiersRejected(boolean qualifiersRejected) {
        policyQualifiersRejected = qualifiersRejected;
    }

    public boolean getPolicyQualifiersRejected() {
        return policyQualifiersRejected;
    }

    /** The time to validate at; null means the current time. */
    public Date getDate() {
        return date == null ? null : (Date) date.clone();
    }

    public void setDate(Date date) {
        this.date = date == null ? null : (Date) date.clone();
    }

    public void setCertPathCheckers(List<PKIXCertPathChecker> checkers) {
        List<PKIXCertPathChecker> copy = new ArrayList<PKIXCertPathChecker>();
        if (checkers != null) {
            for (Object o : checkers) {
                if (!(o instanceof PKIXCertPathChecker)) {
                    throw new ClassCastException(
                            "all elements of list must be of type java.security.cert.PKIXCertPathChecker");
                }
                copy.add((PKIXCertPathChecker) ((PKIXCertPathChecker) o).clone());
            }
        }
        certPathCheckers = copy;
    }

    public List<PKIXCertPathChecker> getCertPathCheckers() {
        List<PKIXCertPathChecker> copy = new ArrayList<PKIXCertPathChecker>();
        for (PKIXCertPathChecker c : certPathCheckers) {
            copy.add((PKIXCertPathChecker) c.clone());
        }
        return Collections.unmodifiableList(copy);
    }

    public void addCertPathChecker(PKIXCertPathChecker checker) {
        if (checker != null) {
            certPathCheckers.add((PKIXCertPathChecker) checker.clone());
        }
    }

    public String getSigProvider() {
        return sigProvider;
    }

    public void setSigProvider(String sigProvider) {
        this.sigProvider = sigProvider;
    }

    public CertSelector getTargetCertConstraints() {
        return targetConstraints == null ? null : (CertSelector) targetConstraints.clone();
    }

    public void setTargetCertConstraints(CertSelector selector) {
        targetConstraints = selector == null ? null : (CertSelector) selector.clone();
    }

    public Object clone() {
        try {
            PKIXParameters copy = (PKIXParameters) super.clone();
            copy.certStores = new ArrayList<CertStore>(certStores);
            copy.certPathCheckers = new ArrayList<PKIXCertPathChecker>();
            for (PKIXCertPathChecker c : certPathCheckers) {
                copy.certPathCheckers.add((PKIXCertPathChecker) c.clone());
            }
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }

    public String toString() {
        StringBuilder b = new StringBuilder();
        b.append("[\n");
        b.append("  Trust Anchors: ").append(trustAnchors).append('\n');
        b.append("  Initial Policy OIDs: ").append(initialPolicies.isEmpty() ? "any" : initialPolicies.toString())
                .append('\n');
        b.append("  Validity Date: ").append(date).append('\n');
        b.append("  Signature Provider: ").append(sigProvider).append('\n');
        b.append("  Default Revocation Enabled: ").append(revocationEnabled).append('\n');
        b.append("  Explicit Policy Required: ").append(explicitPolicyRequired).append('\n');
        b.append("  Policy Mapping Inhibited: ").append(policyMappingInhibited).append('\n');
        b.append("  Any Policy Inhibited: ").append(anyPolicyInhibited).append('\n');
        b.append("  Policy Qualifiers Rejected: ").append(policyQualifiersRejected).append('\n');
        b.append("  Target Cert Constraints: ").append(targetConstraints).append('\n');
        b.append("  Certification Path Checkers: [").append(certPathCheckers).append("]\n");
        b.append("  CertStores: [").append(certStores).append("]\n");
        b.append("]");
        return b.toString();
    }
}
