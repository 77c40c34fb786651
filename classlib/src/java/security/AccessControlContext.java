/*
 * The protection domains in force for a thread; a new thread inherits its creator's. A
 * permission is granted when every domain implies it. A context made with a combiner hands
 * the combiner the stack's domains when it is in force for a privileged action.
 */
package java.security;

public final class AccessControlContext {
    private final ProtectionDomain[] context;
    private final DomainCombiner combiner; // null: the domains are used as they are

    /** The distinct non-null domains of the array, copied. */
    public AccessControlContext(ProtectionDomain[] context) {
        this.context = distinct(context);
        this.combiner = null;
    }

    public AccessControlContext(AccessControlContext acc, DomainCombiner combiner) {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(new SecurityPermission("createAccessControlContext"));
        }
        this.context = acc.context;
        this.combiner = combiner;
    }

    AccessControlContext(ProtectionDomain[] context, DomainCombiner combiner) {
        this.context = distinct(context);
        this.combiner = combiner;
    }

    private static ProtectionDomain[] distinct(ProtectionDomain[] domains) {
        ProtectionDomain[] kept = new ProtectionDomain[domains.length];
        int count = 0;
        for (int i = 0; i < domains.length; i++) {
            if (domains[i] != null && indexOf(kept, count, domains[i]) < 0) {
                kept[count++] = domains[i];
            }
        }
        if (count == kept.length) {
            return kept;
        }
        ProtectionDomain[] result = new ProtectionDomain[count];
        System.arraycopy(kept, 0, result, 0, count);
        return result;
    }

    private static int indexOf(ProtectionDomain[] domains, int count, ProtectionDomain domain) {
        for (int i = 0; i < count; i++) {
            if (domains[i] == domain || domains[i].equals(domain)) {
                return i;
            }
        }
        return -1;
    }

    public DomainCombiner getDomainCombiner() {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(new SecurityPermission("getDomainCombiner"));
        }
        return combiner;
    }

    DomainCombiner combiner() {
        return combiner;
    }

    ProtectionDomain[] domains() {
        return context;
    }

    /** AccessControlException unless every domain of the context implies the permission. */
    public void checkPermission(Permission permission) throws AccessControlException {
        if (permission == null) {
            throw new NullPointerException("permission can't be null");
        }
        for (int i = 0; i < context.length; i++) {
            if (!context[i].implies(permission)) {
                throw new AccessControlException("access denied " + permission, permission);
            }
        }
    }

    /** Equal when both hold the same set of domains, in any order. */
    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof AccessControlContext)) {
            return false;
        }
        ProtectionDomain[] other = ((AccessControlContext) obj).context;
        if (other.length != context.length) {
            return false;
        }
        for (int i = 0; i < context.length; i++) {
            if (indexOf(other, other.length, context[i]) < 0) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int hash = 0;
        for (int i = 0; i < context.length; i++) {
            hash ^= context[i].hashCode();
        }
        return hash;
    }
}
