/* A set of permissions of one kind that answers whether it implies a given one. */
package java.security;

import java.util.Enumeration;

public abstract class PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = -6727011328946861783L;

    private volatile boolean readOnly;

    public abstract void add(Permission permission);

    public abstract boolean implies(Permission permission);

    public abstract Enumeration<Permission> elements();

    public void setReadOnly() {
        readOnly = true;
    }

    public boolean isReadOnly() {
        return readOnly;
    }

    /** The collection's own description, then each permission on a line of its own. */
    public String toString() {
        StringBuilder text = new StringBuilder(super.toString()).append(" (\n");
        for (Enumeration<Permission> e = elements(); e.hasMoreElements();) {
            text.append(' ').append(e.nextElement().toString()).append('\n');
        }
        return text.append(")\n").toString();
    }
}
