/*
 * The right to read or write system properties: a property name (wildcards as for
 * BasicPermission) with the actions "read", "write" or both.
 */
package java.util;

import java.security.BasicPermission;
import java.security.Permission;
import java.security.PermissionCollection;

public final class PropertyPermission extends BasicPermission {
    private static final long serialVersionUID = 885438825399942851L;

    private static final int READ = 1;
    private static final int WRITE = 2;

    private transient int mask;
    /** The canonical actions; the serialized state besides the name. */
    private String actions;

    /** IllegalArgumentException for actions that are null, empty or not read and write. */
    public PropertyPermission(String name, String actions) {
        super(name, actions);
        mask = parse(actions);
        this.actions = canonical(mask);
    }

    private static int parse(String actions) {
        if (actions == null) {
            throw new IllegalArgumentException("invalid actions mask");
        }
        int mask = 0;
        String[] words = actions.split(",");
        for (int i = 0; i < words.length; i++) {
            String word = words[i].trim();
            if (word.equalsIgnoreCase("read")) {
                mask |= READ;
            } else if (word.equalsIgnoreCase("write")) {
                mask |= WRITE;
            } else if (word.length() > 0 || words.length == 1) {
                throw new IllegalArgumentException("invalid permission: " + actions);
            }
        }
        if (mask == 0) {
            throw new IllegalArgumentException("invalid actions mask");
        }
        return mask;
    }

    private static String canonical(int mask) {
        return mask == (READ | WRITE) ? "read,write" : mask == READ ? "read" : "write";
    }

    private int mask() {
        if (mask == 0) {
            mask = parse(actions);  // read back from a stream
        }
        return mask;
    }

    public boolean implies(Permission permission) {
        if (!(permission instanceof PropertyPermission)) {
            return false;
        }
        PropertyPermission other = (PropertyPermission) permission;
        return (mask() & other.mask()) == other.mask() && super.implies(permission);
    }

    public boolean equals(Object obj) {
        return obj instanceof PropertyPermission && ((PropertyPermission) obj).mask() == mask()
                && getName().equals(((PropertyPermission) obj).getName());
    }

    public int hashCode() {
        return getName().hashCode();
    }

    public String getActions() {
        return actions;
    }

    /** A collection that adds up the actions of every permission whose name covers a name. */
    public PermissionCollection newPermissionCollection() {
        return new PermissionCollection() {
            private final Vector<Permission> permissions = new Vector<Permission>();

            public void add(Permission permission) {
                if (!(permission instanceof PropertyPermission)) {
                    throw new IllegalArgumentException("invalid permission: " + permission);
                }
                if (isReadOnly()) {
                    throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
                }
                permissions.addElement(permission);
            }

            public boolean implies(Permission permission) {
                if (!(permission instanceof PropertyPermission)) {
                    return false;
                }
                int wanted = ((PropertyPermission) permission).mask();
                int granted = 0;
                for (int i = 0; i < permissions.size(); i++) {
                    PropertyPermission held = (PropertyPermission) permissions.elementAt(i);
                    if (held.impliesName(permission)) {
                        granted |= held.mask();
                    }
                }
                return (granted & wanted) == wanted;
            }

            public Enumeration<Permission> elements() {
                return permissions.elements();
            }
        };
    }

    private boolean impliesName(Permission permission) {
        return super.implies(permission);
    }
}
