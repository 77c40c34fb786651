/*
 * The security domain of a class. The policy machinery is not here yet: a domain records only
 * the signers or code location it was made for, and the system classes share one domain.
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

    public String toString() {
        return "ProtectionDomain " + codeSource;
    }
}
