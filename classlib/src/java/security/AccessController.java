/*
 * Privileged actions and the protection domains of the calling stack. The VM marks a
 * privileged call with a frame of its own and runs the action through the two call methods
 * below; their names and descriptors are fixed.
 */
package java.security;

public final class AccessController {
    private AccessController() {
    }

    public static <T> T doPrivileged(PrivilegedAction<T> action) {
        return (T) cniDoPrivileged(action);
    }

    public static <T> T doPrivileged(PrivilegedAction<T> action, AccessControlContext context) {
        return (T) cniDoPrivileged(action, context);
    }

    public static <T> T doPrivileged(PrivilegedExceptionAction<T> action) throws PrivilegedActionException {
        return (T) cniDoPrivileged(action);
    }

    public static <T> T doPrivileged(PrivilegedExceptionAction<T> action, AccessControlContext context)
            throws PrivilegedActionException {
        return (T) cniDoPrivileged(action, context);
    }

    /**
     * The domains of the calling stack, up to two frames past the nearest privileged call (its
     * caller's domain counts), with that call's context; without a privileged call, every
     * frame's and the context the thread inherited from its creator. When one of those contexts
     * has a combiner, the combiner decides the domains from the stack's and its own, and the
     * result keeps the combiner.
     */
    public static AccessControlContext getContext() {
        return effectiveContext(getStackProtectionDomains(Thread.currentThread()));
    }

    private static AccessControlContext effectiveContext(Object[] entries) {
        int stackCount = 0;
        int contextCount = 0;
        AccessControlContext combining = null;
        for (int i = 0; i < entries.length; i++) {
            if (entries[i] instanceof ProtectionDomain) {
                stackCount++;
            } else if (entries[i] instanceof AccessControlContext) {
                AccessControlContext context = (AccessControlContext) entries[i];
                if (combining == null && context.combiner() != null) {
                    combining = context;
                } else {
                    contextCount += context.domains().length;
                }
            }
        }
        ProtectionDomain[] stack = new ProtectionDomain[stackCount];
        ProtectionDomain[] others = new ProtectionDomain[contextCount];
        stackCount = 0;
        contextCount = 0;
        for (int i = 0; i < entries.length; i++) {
            if (entries[i] instanceof ProtectionDomain) {
                stack[stackCount++] = (ProtectionDomain) entries[i];
            } else if (entries[i] instanceof AccessControlContext && entries[i] != combining) {
                ProtectionDomain[] domains = ((AccessControlContext) entries[i]).domains();
                System.arraycopy(domains, 0, others, contextCount, domains.length);
                contextCount += domains.length;
            }
        }
        if (combining == null) {
            return new AccessControlContext(concat(stack, others), null);
        }
        ProtectionDomain[] combined = combining.combiner().combine(stack, combining.domains().clone());
        if (combined == null) {
            combined = new ProtectionDomain[0];
        }
        return new AccessControlContext(concat(combined, others), combining.combiner());
    }

    private static ProtectionDomain[] concat(ProtectionDomain[] a, ProtectionDomain[] b) {
        if (b.length == 0) {
            return a;
        }
        ProtectionDomain[] result = new ProtectionDomain[a.length + b.length];
        System.arraycopy(a, 0, result, 0, a.length);
        System.arraycopy(b, 0, result, a.length, b.length);
        return result;
    }

    /**
     * AccessControlException unless every protection domain of the context getContext gives
     * implies the permission.
     */
    public static void checkPermission(Permission permission) throws AccessControlException {
        if (permission == null) {
            throw new NullPointerException("permission can't be null");
        }
        effectiveContext(getStackProtectionDomains(Thread.currentThread())).checkPermission(permission);
    }

    private static Object callPrivilegedAction(PrivilegedAction action) {
        return action.run();
    }

    private static Object callPrivilegedExceptionAction(PrivilegedExceptionAction action) throws Exception {
        return action.run();
    }

    private static native Object cniDoPrivileged(PrivilegedAction action, AccessControlContext context);

    private static native Object cniDoPrivileged(PrivilegedExceptionAction action, AccessControlContext context)
            throws PrivilegedActionException;

    private static native Object cniDoPrivileged(PrivilegedAction action);

    private static native Object cniDoPrivileged(PrivilegedExceptionAction action) throws PrivilegedActionException;

    static native Object[] getStackProtectionDomains(Thread thread);

    static native ProtectionDomain getSystemProtectionDomain();

    static native ProtectionDomain getClassProtectionDomain(Class<?> c);
}
