/*
 * The security domain of a class. There is no policy: a domain records only the signers or
 * code location it was made for; the system domain, which the classes without a domain of
 * their own share, holds every permission, and every other domain none.
 */
package java.security;

public class ProtectionDomain {
    private final Object codeSource;

    public ProtectionDomain(Object codeSource) {
        this.codeSource = codeSource;
    }

    public final Object getCodeSource() {
        return codeSource;
    }

    public boolean implies(Permission permission) {
        return this == AccessController.getSystemProtectionDomain();
    }

    public String toString() {
        return "ProtectionDomain " + codeSource;
    }
}
