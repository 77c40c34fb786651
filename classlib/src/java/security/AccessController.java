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

    /** The domains of the calling stack, up to two frames past the nearest privileged call. */
    public static AccessControlContext getContext() {
        Object[] entries = getStackProtectionDomains(Thread.currentThread());
        int count = 0;
        for (int i = 0; i < entries.length; i++) {
            if (entries[i] instanceof ProtectionDomain) {
                count++;
            }
        }
        ProtectionDomain[] domains = new ProtectionDomain[count];
        count = 0;
        for (int i = 0; i < entries.length; i++) {
            if (entries[i] instanceof ProtectionDomain) {
                domains[count++] = (ProtectionDomain) entries[i];
            }
        }
        return new AccessControlContext(domains);
    }

    /**
     * AccessControlException unless every protection domain of the calling stack, up to two
     * frames past the nearest privileged call and that call's context, implies the permission.
     */
    public static void checkPermission(Permission permission) throws AccessControlException {
        if (permission == null) {
            throw new NullPointerException("permission can't be null");
        }
        Object[] entries = getStackProtectionDomains(Thread.currentThread());
        for (int i = 0; i < entries.length; i++) {
            if (entries[i] instanceof ProtectionDomain) {
                if (!((ProtectionDomain) entries[i]).implies(permission)) {
                    throw new AccessControlException("access denied " + permission, permission);
                }
            } else if (entries[i] instanceof AccessControlContext) {
                ((AccessControlContext) entries[i]).checkPermission(permission);
            }
        }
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
