/* A named right (with actions in subclasses) and the rule of which rights it implies. */
package java.security;

public abstract class Permission implements Guard, java.io.Serializable {
    private static final long serialVersionUID = -5636570222231596674L;

    private String name;

    public Permission(String name) {
        this.name = name;
    }

    /** The installed security manager, if any, decides whether the caller holds this permission. */
    public void checkGuard(Object object) throws SecurityException {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(this);
        }
    }

    public abstract boolean implies(Permission permission);

    public abstract boolean equals(Object obj);

    public abstract int hashCode();

    public final String getName() {
        return name;
    }

    public abstract String getActions();

    /** A collection for permissions of this kind; null: any collection will do. */
    public PermissionCollection newPermissionCollection() {
        return null;
    }

    public String toString() {
        String actions = getActions();
        StringBuilder text = new StringBuilder("(\"").append(getClass().getName()).append("\" \"").append(name)
                .append('"');
        if (actions != null && actions.length() > 0) {
            text.append(" \"").append(actions).append('"');
        }
        return text.append(')').toString();
    }
}
