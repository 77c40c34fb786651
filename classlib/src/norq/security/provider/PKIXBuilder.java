/*
 * CertPathBuilder "PKIX": from the certificates the target selector matches, searches depth
 * first towards a trust anchor through CA certificates of the CertStores whose subject is the
 * current issuer and whose key verifies the current certificate; each candidate path that
 * reaches an anchor is validated in full, and the first valid one is the result. A
 * certificate appears at most once in a path, so the search ends on looping stores.
 */
package norq.security.provider;

import java.security.GeneralSecurityException;
import java.security.InvalidAlgorithmParameterException;
import java.security.cert.CertPath;
import java.security.cert.CertPathBuilderException;
import java.security.cert.CertPathBuilderResult;
import java.security.cert.CertPathBuilderSpi;
import java.security.cert.CertPathParameters;
import java.security.cert.CertPathValidatorException;
import java.security.cert.CertSelector;
import java.security.cert.CertStore;
import java.security.cert.CertStoreException;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.security.cert.PKIXBuilderParameters;
import java.security.cert.PKIXCertPathBuilderResult;
import java.security.cert.PKIXCertPathValidatorResult;
import java.security.cert.TrustAnchor;
import java.security.cert.X509CertSelector;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.LinkedHashSet;
import java.util.List;
import javax.security.auth.x500.X500Principal;
import norq.security.x509.X509CertPath;

public final class PKIXBuilder extends CertPathBuilderSpi {
    private static final String FAILED = "unable to find valid certification path to requested target";

    public CertPathBuilderResult engineBuild(CertPathParameters params)
            throws CertPathBuilderException, InvalidAlgorithmParameterException {
        if (!(params instanceof PKIXBuilderParameters)) {
            throw new InvalidAlgorithmParameterException(
                    "inappropriate parameter type, must be an instance of PKIXBuilderParameters");
        }
        PKIXBuilderParameters p = (PKIXBuilderParameters) params;
        CertSelector target = p.getTargetCertConstraints();
        if (!(target instanceof X509CertSelector)) {
            throw new InvalidAlgorithmParameterException("the targetCertConstraints parameter must be an "
                    + "X509CertSelector");
        }
        Search s = new Search(p);
        LinkedHashSet<X509Certificate> targets = new LinkedHashSet<X509Certificate>();
        X509Certificate given = ((X509CertSelector) target).getCertificate();
        if (given != null && target.match(given)) {
            targets.add(given);
        }
        targets.addAll(s.find(target));
        if (targets.isEmpty()) {
            throw new CertPathBuilderException("No certificate found matching targetCertConstraints");
        }
        for (X509Certificate t : targets) {
            ArrayList<X509Certificate> path = new ArrayList<X509Certificate>();
            path.add(t);
            PKIXCertPathBuilderResult r = s.extend(path);
            if (r != null) {
                return r;
            }
        }
        throw new CertPathBuilderException(FAILED, s.lastFailure);
    }

    private static final class Search {
        private final PKIXBuilderParameters params;
        private final int maxPathLength;
        private Exception lastFailure;

        Search(PKIXBuilderParameters params) {
            this.params = params;
            this.maxPathLength = params.getMaxPathLength();
        }

        List<X509Certificate> find(CertSelector selector) {
            ArrayList<X509Certificate> out = new ArrayList<X509Certificate>();
            for (CertStore store : params.getCertStores()) {
                try {
                    for (Certificate c : store.getCertificates(selector)) {
                        if (c instanceof X509Certificate && !out.contains(c)) {
                            out.add((X509Certificate) c);
                        }
                    }
                } catch (CertStoreException e) {
                    lastFailure = e;
                }
            }
            return out;
        }

        /** A valid path that starts with the given one, or null. */
        PKIXCertPathBuilderResult extend(List<X509Certificate> path) {
            X509Certificate current = path.get(path.size() - 1);
            X500Principal issuer = current.getIssuerX500Principal();
            for (TrustAnchor anchor : params.getTrustAnchors()) {
                X509Certificate tc = anchor.getTrustedCert();
                X500Principal name = tc != null ? tc.getSubjectX500Principal() : anchor.getCA();
                if (!name.equals(issuer) || !verifies(current, tc != null ? tc.getPublicKey()
                        : anchor.getCAPublicKey())) {
                    continue;
                }
                try {
                    CertPath cp = new X509CertPath(path);
                    PKIXCertPathValidatorResult r = PKIXValidator.validate(cp, params);
                    return new PKIXCertPathBuilderResult(cp, r.getTrustAnchor(), r.getPolicyTree(), r.getPublicKey());
                } catch (CertPathValidatorException e) {
                    lastFailure = e;
                } catch (CertificateException e) {
                    lastFailure = e;
                }
            }
            if (maxPathLength != -1 && path.size() > maxPathLength) {
                return null;
            }
            X509CertSelector next = new X509CertSelector();
            next.setSubject(issuer);
            next.setBasicConstraints(0);
            for (X509Certificate ca : find(next)) {
                if (path.contains(ca) || !verifies(current, ca.getPublicKey())) {
                    continue;
                }
                path.add(ca);
                PKIXCertPathBuilderResult r = extend(path);
                if (r != null) {
                    return r;
                }
                path.remove(path.size() - 1);
            }
            return null;
        }

        private boolean verifies(X509Certificate cert, java.security.PublicKey key) {
            try {
                String provider = params.getSigProvider();
                if (provider == null) {
                    cert.verify(key);
                } else {
                    cert.verify(key, provider);
                }
                return true;
            } catch (GeneralSecurityException e) {
                lastFailure = e;
                return false;
            }
        }
    }
}
