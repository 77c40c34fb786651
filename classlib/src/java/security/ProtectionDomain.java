/*
 * The security domain of a class: its code source, the permissions granted with it, and, for
 * a domain made with a class loader and principals, whatever the current Policy grants on top.
 * The system domain, which the classes without a domain of their own share, holds
 * AllPermission.
 */
package java.security;

import java.util.Enumeration;

public class ProtectionDomain {
    private final CodeSource codesource;
    private final PermissionCollection permissions; // null: none granted statically
    private final ClassLoader classloader;
    private final Principal[] principals;
    private final boolean staticPermissions; // true: the Policy is never consulted

    /** A domain whose permissions are exactly the given ones, made read-only. */
    public ProtectionDomain(CodeSource codesource, PermissionCollection permissions) {
        this.codesource = codesource;
        if (permissions != null) {
            permissions.setReadOnly();
        }
        this.permissions = permissions;
        this.classloader = null;
        this.principals = new Principal[0];
        this.staticPermissions = true;
    }

    /** A domain that holds the given permissions and, when asked, those the Policy grants it. */
    public ProtectionDomain(CodeSource codesource, PermissionCollection permissions, ClassLoader classloader,
            Principal[] principals) {
        this.codesource = codesource;
        if (permissions != null) {
            permissions.setReadOnly();
        }
        this.permissions = permissions;
        this.classloader = classloader;
        this.principals = principals == null ? new Principal[0] : (Principal[]) principals.clone();
        this.staticPermissions = false;
    }

    public final CodeSource getCodeSource() {
        return codesource;
    }

    public final ClassLoader getClassLoader() {
        return classloader;
    }

    public final Principal[] getPrincipals() {
        return (Principal[]) principals.clone();
    }

    public final PermissionCollection getPermissions() {
        return permissions;
    }

    /** A domain made with a class loader holds what the Policy grants it and its own permissions. */
    public boolean implies(Permission permission) {
        if (!staticPermissions && Policy.current().implies(this, permission)) {
            return true;
        }
        return permissions != null && permissions.implies(permission);
    }

    public String toString() {
        StringBuilder text = new StringBuilder("ProtectionDomain ");
        text.append(' ').append(codesource).append('\n');
        text.append(' ').append(classloader).append('\n');
        if (principals.length == 0) {
            text.append(" <no principals>\n");
        } else {
            text.append(" [");
            for (int i = 0; i < principals.length; i++) {
                text.append(i == 0 ? "" : ", ").append(principals[i].getClass().getName()).append(" \"")
                        .append(principals[i].getName()).append('"');
            }
            text.append("]\n");
        }
        text.append(' ').append(permissions == null ? "<no permissions>" : describe(permissions)).append('\n');
        return text.toString();
    }

    private static String describe(PermissionCollection permissions) {
        StringBuilder text = new StringBuilder("java.security.Permissions (\n");
        for (Enumeration<Permission> e = permissions.elements(); e.hasMoreElements();) {
            text.append(' ').append(e.nextElement()).append('\n');
        }
        return text.append(')').toString();
    }
}
