/* The collection AllPermission makes: holds AllPermission objects only and implies everything
 * once it holds one. */
package java.security;

import java.util.Enumeration;
import java.util.Vector;

final class AllPermissionCollection extends PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = -4023755556366636806L;

    private boolean all_allowed; // named as the serial form names it

    public void add(Permission permission) {
        if (!(permission instanceof AllPermission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
        all_allowed = true;
    }

    public boolean implies(Permission permission) {
        return all_allowed;
    }

    public Enumeration<Permission> elements() {
        Vector<Permission> all = new Vector<Permission>();
        if (all_allowed) {
            all.add(new AllPermission());
        }
        return all.elements();
    }
}
