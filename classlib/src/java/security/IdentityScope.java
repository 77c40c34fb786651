/*
 * The old model of a scope of identities (which may itself sit in a scope): identities by name
 * and by public key. The system scope is the class named by the security property
 * "system.scope", made on first use; without one there is none.
 */
package java.security;

import java.util.Enumeration;

@Deprecated
public abstract class IdentityScope extends Identity {
    private static final long serialVersionUID = -2337346281189773310L;

    private static IdentityScope scope;
    private static boolean looked; // true once "system.scope" has been read

    protected IdentityScope() {
        this("restoring...");
    }

    public IdentityScope(String name) {
        super(name);
    }

    public IdentityScope(String name, IdentityScope scope) throws KeyManagementException {
        super(name, scope);
    }

    /** The system scope; null when "system.scope" is unset or its class cannot be made. */
    public static synchronized IdentityScope getSystemScope() {
        if (scope == null && !looked) {
            looked = true;
            String className = Security.getProperty("system.scope");
            if (className != null) {
                try {
                    scope = (IdentityScope) Class.forName(className).newInstance();
                } catch (Exception e) {
                    scope = null;
                }
            }
        }
        return scope;
    }

    protected static void setSystemScope(IdentityScope scope) {
        check("setSystemScope");
        synchronized (IdentityScope.class) {
            IdentityScope.scope = scope;
            looked = true;
        }
    }

    public abstract int size();

    public abstract Identity getIdentity(String name);

    public Identity getIdentity(Principal principal) {
        return getIdentity(principal.getName());
    }

    public abstract Identity getIdentity(PublicKey key);

    public abstract void addIdentity(Identity identity) throws KeyManagementException;

    public abstract void removeIdentity(Identity identity) throws KeyManagementException;

    public abstract Enumeration<Identity> identities();

    public String toString() {
        return super.toString() + "[" + size() + "]";
    }
}
