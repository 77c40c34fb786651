/* A successful PKIX validation: the trust anchor used, the valid policy tree and the target's key. */
package java.security.cert;

import java.security.PublicKey;

public class PKIXCertPathValidatorResult implements CertPathValidatorResult {
    private final TrustAnchor trustAnchor;
    private final PolicyNode policyTree;
    private final PublicKey subjectPublicKey;

    public PKIXCertPathValidatorResult(TrustAnchor trustAnchor, PolicyNode policyTree, PublicKey subjectPublicKey) {
        if (subjectPublicKey == null) {
            throw new NullPointerException("subjectPublicKey must be non-null");
        }
        if (trustAnchor == null) {
            throw new NullPointerException("trustAnchor must be non-null");
        }
        this.trustAnchor = trustAnchor;
        this.policyTree = policyTree;
        this.subjectPublicKey = subjectPublicKey;
    }

    public TrustAnchor getTrustAnchor() {
        return trustAnchor;
    }

    public PolicyNode getPolicyTree() {
        return policyTree;
    }

    public PublicKey getPublicKey() {
        return subjectPublicKey;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }

    public String toString() {
        return "PKIXCertPathValidatorResult: [\n  Trust Anchor: " + trustAnchor + "\n  Policy Tree: " + policyTree
                + "\n  Subject Public Key: " + subjectPublicKey + "\n]";
    }
}
