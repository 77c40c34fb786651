/*
 * The protection domains in force for a thread; a new thread inherits its creator's. A
 * permission is granted when every domain implies it.
 */
package java.security;

public final class AccessControlContext {
    private final ProtectionDomain[] context;

    public AccessControlContext(ProtectionDomain[] context) {
        this.context = context == null ? new ProtectionDomain[0] : (ProtectionDomain[]) context.clone();
    }

    /** AccessControlException unless every domain of the context implies the permission. */
    public void checkPermission(Permission permission) throws AccessControlException {
        if (permission == null) {
            throw new NullPointerException("permission can't be null");
        }
        for (int i = 0; i < context.length; i++) {
            if (context[i] != null && !context[i].implies(permission)) {
                throw new AccessControlException("access denied " + permission, permission);
            }
        }
    }
}
