/*
 * A class loader that defines classes with a code source: each code source gets one protection
 * domain, made with this loader and the permissions getPermissions grants it, and the current
 * Policy adds its own when asked.
 */
package java.security;

import java.nio.ByteBuffer;
import java.util.HashMap;
import java.util.Map;

public class SecureClassLoader extends ClassLoader {
    private final Map<CodeSource, ProtectionDomain> domains = new HashMap<CodeSource, ProtectionDomain>();

    protected SecureClassLoader(ClassLoader parent) {
        super(parent);
    }

    protected SecureClassLoader() {
        super();
    }

    protected final Class<?> defineClass(String name, byte[] b, int off, int len, CodeSource cs) {
        return defineClass(name, b, off, len, getProtectionDomain(cs));
    }

    protected final Class<?> defineClass(String name, ByteBuffer b, CodeSource cs) {
        return defineClass(name, b, getProtectionDomain(cs));
    }

    /** The permissions granted with the domain of classes from cs: none beyond the Policy's. */
    protected PermissionCollection getPermissions(CodeSource codesource) {
        return new Permissions();
    }

    private ProtectionDomain getProtectionDomain(CodeSource cs) {
        if (cs == null) {
            return null;
        }
        synchronized (domains) {
            ProtectionDomain domain = domains.get(cs);
            if (domain == null) {
                domain = new ProtectionDomain(cs, getPermissions(cs), this, null);
                domains.put(cs, domain);
            }
            return domain;
        }
    }
}
