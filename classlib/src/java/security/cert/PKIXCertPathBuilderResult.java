/* A successful PKIX build: the path found, with what its validation returned. */
package java.security.cert;

import java.security.PublicKey;

public class PKIXCertPathBuilderResult extends PKIXCertPathValidatorResult implements CertPathBuilderResult {
    private final CertPath certPath;

    public PKIXCertPathBuilderResult(CertPath certPath, TrustAnchor trustAnchor, PolicyNode policyTree,
            PublicKey subjectPublicKey) {
        super(trustAnchor, policyTree, subjectPublicKey);
        if (certPath == null) {
            throw new NullPointerException("certPath must be non-null");
        }
        this.certPath = certPath;
    }

    public CertPath getCertPath() {
        return certPath;
    }

    public String toString() {
        return "PKIXCertPathBuilderResult: [\n  Certification Path: " + certPath + "\n  Trust Anchor: "
                + getTrustAnchor() + "\n  Policy Tree: " + getPolicyTree() + "\n  Subject Public Key: "
                + getPublicKey() + "\n]";
    }
}
