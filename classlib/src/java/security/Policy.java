/*
 * The system-wide rule of which permissions code from a source, run by principals, holds.
 * Domains made with a class loader ask the current policy; domains with fixed permissions
 * never do. The policy in force until setPolicy grants nothing beyond a domain's own
 * permissions; getInstance makes policies of a type from a provider's "Policy" services.
 */
package java.security;

import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.util.Enumeration;
import java.util.List;
import norq.security.EngineLookup;

public abstract class Policy {
    /** What getPermissions answers when a policy cannot list what it grants; it is read-only. */
    public static final PermissionCollection UNSUPPORTED_EMPTY_COLLECTION = new UnsupportedEmptyCollection();

    private static Policy policy; // null until first asked for or set

    public Policy() {
    }

    /** Options of a policy type, given to getInstance; each type says which it takes. */
    public static interface Parameters {
    }

    public static Policy getPolicy() {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(new SecurityPermission("getPolicy"));
        }
        return current();
    }

    static synchronized Policy current() {
        if (policy == null) {
            policy = new Policy() {
            };
        }
        return policy;
    }

    public static void setPolicy(Policy p) {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(new SecurityPermission("setPolicy"));
        }
        synchronized (Policy.class) {
            policy = p;
        }
    }

    public static Policy getInstance(String type, Policy.Parameters params) throws NoSuchAlgorithmException {
        checkCreate(type);
        return lookup(type, params, null);
    }

    public static Policy getInstance(String type, Policy.Parameters params, String provider)
            throws NoSuchProviderException, NoSuchAlgorithmException {
        checkCreate(type);
        if (provider == null || provider.length() == 0) {
            throw new IllegalArgumentException("missing provider");
        }
        Provider p = Security.getProvider(provider);
        if (p == null) {
            throw new NoSuchProviderException("no such provider: " + provider);
        }
        return lookup(type, params, p);
    }

    public static Policy getInstance(String type, Policy.Parameters params, Provider provider)
            throws NoSuchAlgorithmException {
        checkCreate(type);
        if (provider == null) {
            throw new IllegalArgumentException("missing provider");
        }
        return lookup(type, params, provider);
    }

    private static void checkCreate(String type) {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(new SecurityPermission("createPolicy." + type));
        }
    }

    /**
     * The first provider's implementation of the type, made with its constructor that takes
     * Policy.Parameters (params may be null) or, without parameters, its no-argument one. A
     * type that refuses the parameters throws IllegalArgumentException from its constructor.
     */
    private static Policy lookup(String type, Policy.Parameters params, Provider provider)
            throws NoSuchAlgorithmException {
        if (type == null) {
            throw new NullPointerException("null type name");
        }
        NoSuchAlgorithmException first = null;
        List<Provider.Service> services = EngineLookup.services("Policy", type, provider);
        for (int i = 0; i < services.size(); i++) {
            Provider.Service s = services.get(i);
            try {
                return new Delegate(instantiate(s, params), s.getProvider(), type, params);
            } catch (NoSuchAlgorithmException e) {
                if (first == null) {
                    first = e;
                }
            }
        }
        if (first != null) {
            throw first;
        }
        throw new NoSuchAlgorithmException(provider == null ? type + " Policy not available"
                : "no such algorithm: " + type + " for provider " + provider.getName());
    }

    private static PolicySpi instantiate(Provider.Service s, Policy.Parameters params)
            throws NoSuchAlgorithmException {
        Object impl;
        try {
            Class<?> implClass = Class.forName(s.getClassName(), true, s.getProvider().getClass().getClassLoader());
            Constructor<?> constructor;
            try {
                constructor = implClass.getConstructor(new Class<?>[] {Policy.Parameters.class});
                impl = constructor.newInstance(new Object[] {params});
            } catch (NoSuchMethodException e) {
                if (params != null) {
                    throw new IllegalArgumentException("Policy type " + s.getAlgorithm() + " takes no parameters");
                }
                impl = implClass.newInstance();
            }
        } catch (InvocationTargetException e) {
            if (e.getCause() instanceof IllegalArgumentException) {
                throw (IllegalArgumentException) e.getCause();
            }
            throw failed(s, e.getCause());
        } catch (IllegalArgumentException e) {
            throw e;
        } catch (Exception e) {
            throw failed(s, e);
        } catch (LinkageError e) {
            throw failed(s, e);
        }
        if (!(impl instanceof PolicySpi)) {
            throw new NoSuchAlgorithmException("class configured for Policy: " + s.getClassName() + " not a Policy");
        }
        return (PolicySpi) impl;
    }

    private static NoSuchAlgorithmException failed(Provider.Service s, Throwable cause) {
        NoSuchAlgorithmException e = new NoSuchAlgorithmException("Error constructing implementation (algorithm: "
                + s.getAlgorithm() + ", provider: " + s.getProvider().getName() + ", class: " + s.getClassName() + ")");
        e.initCause(cause);
        return e;
    }

    /** The provider of a policy from getInstance; null for others. */
    public Provider getProvider() {
        return null;
    }

    /** The type of a policy from getInstance; null for others. */
    public String getType() {
        return null;
    }

    /** The parameters of a policy from getInstance; null for others. */
    public Policy.Parameters getParameters() {
        return null;
    }

    public PermissionCollection getPermissions(CodeSource codesource) {
        return UNSUPPORTED_EMPTY_COLLECTION;
    }

    /**
     * The permissions granted to the domain's code source together with the domain's own, in a
     * new collection.
     */
    public PermissionCollection getPermissions(ProtectionDomain domain) {
        Permissions result = new Permissions();
        if (domain == null) {
            return result;
        }
        addAll(result, getPermissions(domain.getCodeSource()));
        addAll(result, domain.getPermissions());
        return result;
    }

    private static void addAll(Permissions to, PermissionCollection from) {
        if (from == null || from == UNSUPPORTED_EMPTY_COLLECTION) {
            return;
        }
        synchronized (from) {
            for (Enumeration<Permission> e = from.elements(); e.hasMoreElements();) {
                to.add(e.nextElement());
            }
        }
    }

    public boolean implies(ProtectionDomain domain, Permission permission) {
        PermissionCollection own = domain == null ? null : domain.getPermissions();
        if (own != null && own.implies(permission)) {
            return true;
        }
        return getPermissions(domain).implies(permission);
    }

    /** Rereads the policy's configuration; a policy that has none does nothing. */
    public void refresh() {
    }

    /** A policy of a provider's type: every question goes to its PolicySpi. */
    private static final class Delegate extends Policy {
        private final PolicySpi spi;
        private final Provider provider;
        private final String type;
        private final Policy.Parameters params;

        Delegate(PolicySpi spi, Provider provider, String type, Policy.Parameters params) {
            this.spi = spi;
            this.provider = provider;
            this.type = type;
            this.params = params;
        }

        public Provider getProvider() {
            return provider;
        }

        public String getType() {
            return type;
        }

        public Policy.Parameters getParameters() {
            return params;
        }

        public PermissionCollection getPermissions(CodeSource codesource) {
            return spi.engineGetPermissions(codesource);
        }

        public PermissionCollection getPermissions(ProtectionDomain domain) {
            return spi.engineGetPermissions(domain);
        }

        public boolean implies(ProtectionDomain domain, Permission permission) {
            return spi.engineImplies(domain, permission);
        }

        public void refresh() {
            spi.engineRefresh();
        }
    }

    /** Always empty: an empty read-only Permissions, the serial form's "perms", refuses every add. */
    private static final class UnsupportedEmptyCollection extends PermissionCollection {
        private static final long serialVersionUID = -8492269157353014774L;

        private Permissions perms = new Permissions();

        UnsupportedEmptyCollection() {
            perms.setReadOnly();
        }

        public void add(Permission permission) {
            perms.add(permission);
        }

        public boolean implies(Permission permission) {
            return perms.implies(permission);
        }

        public Enumeration<Permission> elements() {
            return perms.elements();
        }
    }
}
