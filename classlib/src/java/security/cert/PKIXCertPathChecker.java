/*
 * A check run on each certificate of a path during PKIX validation or building, in reverse
 * (anchor to target) unless it supports forward checking. check removes from unresolvedCritExts
 * the critical extensions it handled.
 */
package java.security.cert;

import java.util.Collection;
import java.util.Set;

public abstract class PKIXCertPathChecker implements Cloneable {
    protected PKIXCertPathChecker() {
    }

    public abstract void init(boolean forward) throws CertPathValidatorException;

    public abstract boolean isForwardCheckingSupported();

    public abstract Set<String> getSupportedExtensions();

    public abstract void check(Certificate cert, Collection<String> unresolvedCritExts)
            throws CertPathValidatorException;

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }
}
