/*
 * The collection SocketPermission makes: a permission is implied when one held implies it. Its
 * serial form is the Vector "permissions".
 */
package java.net;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;
import java.security.Permission;
import java.security.PermissionCollection;
import java.util.Enumeration;
import java.util.Vector;

final class SocketPermissionCollection extends PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = 2787186408602843674L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("permissions", Vector.class),
    };

    private transient Vector<Permission> permissions = new Vector<Permission>();

    public void add(Permission permission) {
        if (!(permission instanceof SocketPermission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
        permissions.addElement(permission);
    }

    public boolean implies(Permission permission) {
        for (int i = 0; i < permissions.size(); i++) {
            if (permissions.elementAt(i).implies(permission)) {
                return true;
            }
        }
        return false;
    }

    public Enumeration<Permission> elements() {
        return permissions.elements();
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        norq.security.PermissionVector.write(out, permissions);
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        permissions = norq.security.PermissionVector.read(in, SocketPermission.class);
    }
}
