/*
 * A permission that is only a name: dotted names with a trailing "*" wildcard ("a.b.*", or "*"
 * for all) imply the names below them. Actions are ignored.
 */
package java.security;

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
        return new BasicPermissionCollection(getClass());
    }
}
