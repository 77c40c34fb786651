/* The permission that implies every other. */
package java.security;

import java.util.Enumeration;
import java.util.Vector;

public final class AllPermission extends Permission {
    private static final long serialVersionUID = -2916474571451318075L;

    public AllPermission() {
        super("<all permissions>");
    }

    /** Both arguments are ignored. */
    public AllPermission(String name, String actions) {
        this();
    }

    public boolean implies(Permission permission) {
        return true;
    }

    public boolean equals(Object obj) {
        return obj instanceof AllPermission;
    }

    public int hashCode() {
        return 1;
    }

    public String getActions() {
        return "<all actions>";
    }

    public PermissionCollection newPermissionCollection() {
        return new Collection();
    }

    /** Holds AllPermission objects only; implies everything once it holds one. */
    static final class Collection extends PermissionCollection {
        private static final long serialVersionUID = -4023755556366636806L;

        private boolean allAllowed;

        public void add(Permission permission) {
            if (!(permission instanceof AllPermission)) {
                throw new IllegalArgumentException("invalid permission: " + permission);
            }
            if (isReadOnly()) {
                throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
            }
            allAllowed = true;
        }

        public boolean implies(Permission permission) {
            return allAllowed;
        }

        public Enumeration<Permission> elements() {
            Vector<Permission> all = new Vector<Permission>();
            if (allAllowed) {
                all.add(new AllPermission());
            }
            return all.elements();
        }
    }
}
