/*
 * The collection Permissions keeps for a permission class that makes none of its own: equal
 * permissions once. Its serial form is the Hashtable "perms" from each permission to itself.
 */
package java.security;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;
import java.util.Enumeration;
import java.util.Hashtable;
import java.util.Iterator;

final class PermissionsHash extends PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = -8491988220802933440L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("perms", Hashtable.class),
    };

    private transient Hashtable<Permission, Permission> permissions = new Hashtable<Permission, Permission>();

    public void add(Permission permission) {
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
        permissions.put(permission, permission);
    }

    public synchronized boolean implies(Permission permission) {
        if (permissions.get(permission) != null) {
            return true;
        }
        for (Enumeration<Permission> e = permissions.elements(); e.hasMoreElements();) {
            if (e.nextElement().implies(permission)) {
                return true;
            }
        }
        return false;
    }

    public Enumeration<Permission> elements() {
        return permissions.elements();
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        ObjectOutputStream.PutField fields = out.putFields();
        synchronized (permissions) {
            Hashtable<Permission, Permission> copy = new Hashtable<Permission, Permission>(permissions.size() * 2);
            copy.putAll(permissions);
            fields.put("perms", copy);
        }
        out.writeFields();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = in.readFields();
        Object read = fields.get("perms", null);
        if (read != null && !(read instanceof Hashtable)) {
            throw new InvalidObjectException("perms: Hashtable expected");
        }
        Hashtable<Permission, Permission> map = new Hashtable<Permission, Permission>();
        if (read != null) {
            for (Iterator<?> i = ((Hashtable<?, ?>) read).values().iterator(); i.hasNext();) {
                Object permission = i.next();
                if (!(permission instanceof Permission)) {
                    throw new InvalidObjectException("perms: permissions expected");
                }
                map.put((Permission) permission, (Permission) permission);
            }
        }
        permissions = map;
    }
}
