/* The protection domains in force for a thread; a new thread inherits its creator's. */
package java.security;

public final class AccessControlContext {
    private final ProtectionDomain[] context;

    public AccessControlContext(ProtectionDomain[] context) {
        this.context = context == null ? new ProtectionDomain[0] : (ProtectionDomain[]) context.clone();
    }
}
