/*
 * A permission that is only a name: dotted names with a trailing "*" wildcard ("a.b.*", or "*"
 * for all) imply the names below them. Actions are ignored.
 */
package java.security;

import java.util.Enumeration;
import java.util.Hashtable;

public abstract class BasicPermission extends Permission implements java.io.Serializable {
    private static final long serialVersionUID = 6279438298436773498L;

    public BasicPermission(String name) {
        super(name);
        check(name);
    }

    public BasicPermission(String name, String actions) {
        this(name);
    }

    private static void check(String name) {
        if (name == null) {
            throw new NullPointerException("name can't be null");
        }
        if (name.length() == 0) {
            throw new IllegalArgumentException("name can't be empty");
        }
    }

    /** Whether name a (possibly a wildcard) covers name b. */
    static boolean covers(String a, String b) {
        if (a.equals("*")) {
            return true;
        }
        if (a.endsWith(".*")) {
            return b.startsWith(a.substring(0, a.length() - 1));
        }
        return a.equals(b);
    }

    public boolean implies(Permission p) {
        if (p == null || p.getClass() != getClass()) {
            return false;
        }
        return covers(getName(), p.getName());
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (obj == null || obj.getClass() != getClass()) {
            return false;
        }
        return getName().equals(((BasicPermission) obj).getName());
    }

    public int hashCode() {
        return getName().hashCode();
    }

    public String getActions() {
        return "";
    }

    public PermissionCollection newPermissionCollection() {
        return new Collection(getClass());
    }

    /** The permissions of one BasicPermission class, by name. */
    static final class Collection extends PermissionCollection {
        private static final long serialVersionUID = 739301742472979399L;

        private final Hashtable<String, Permission> permissions = new Hashtable<String, Permission>();
        private Class<?> permClass;

        Collection(Class<?> permClass) {
            this.permClass = permClass;
        }

        public void add(Permission permission) {
            if (!(permission instanceof BasicPermission)) {
                throw new IllegalArgumentException("invalid permission: " + permission);
            }
            if (isReadOnly()) {
                throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
            }
            synchronized (this) {
                if (permissions.isEmpty()) {
                    permClass = permission.getClass();
                } else if (permission.getClass() != permClass) {
                    throw new IllegalArgumentException("invalid permission: " + permission);
                }
                permissions.put(permission.getName(), permission);
            }
        }

        public synchronized boolean implies(Permission permission) {
            if (permission == null || permission.getClass() != permClass) {
                return false;
            }
            for (Enumeration<Permission> e = permissions.elements(); e.hasMoreElements();) {
                if (e.nextElement().implies(permission)) {
                    return true;
                }
            }
            return false;
        }

        public synchronized Enumeration<Permission> elements() {
            return permissions.elements();
        }
    }
}
