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

    int mask() {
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

    public PermissionCollection newPermissionCollection() {
        return new PropertyPermissionCollection();
    }

    /** Whether this permission's name covers the other's, whatever the actions. */
    boolean impliesName(Permission permission) {
        return super.implies(permission);
    }

    /** The name and the canonical actions. */
    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        try {
            mask = parse(actions);
        } catch (IllegalArgumentException e) {
            throw new java.io.InvalidObjectException(e.getMessage());
        }
        actions = canonical(mask);
    }
}
