/*
 * The collection BasicPermission makes: the permissions of one BasicPermission class, by name.
 * Its serial form is "all_allowed" (whether "*" is held), "permClass" and the Hashtable
 * "permissions" from name to permission.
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
import java.util.Map;

final class BasicPermissionCollection extends PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = 739301742472979399L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("all_allowed", Boolean.TYPE),
        new ObjectStreamField("permissions", Hashtable.class),
        new ObjectStreamField("permClass", Class.class),
    };

    private transient Hashtable<String, Permission> permissions = new Hashtable<String, Permission>();
    private transient Class<?> permClass; // null until the first permission is added

    BasicPermissionCollection(Class<?> permClass) {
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

    private void writeObject(ObjectOutputStream out) throws IOException {
        ObjectOutputStream.PutField fields = out.putFields();
        synchronized (this) {
            Hashtable<String, Permission> copy = new Hashtable<String, Permission>(permissions.size() * 2);
            copy.putAll(permissions);
            fields.put("all_allowed", permissions.containsKey("*"));
            fields.put("permissions", copy);
            fields.put("permClass", permClass);
        }
        out.writeFields();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = in.readFields();
        Object read = fields.get("permissions", null);
        Object type = fields.get("permClass", null);
        if ((read != null && !(read instanceof Hashtable)) || (type != null && !(type instanceof Class))) {
            throw new InvalidObjectException("permissions: Hashtable and permClass: Class expected");
        }
        Class<?> kind = (Class<?>) type;
        Hashtable<String, Permission> map = new Hashtable<String, Permission>();
        if (read != null) {
            for (Iterator<?> i = ((Hashtable<?, ?>) read).entrySet().iterator(); i.hasNext();) {
                Map.Entry<?, ?> entry = (Map.Entry<?, ?>) i.next();
                Object value = entry.getValue();
                if (kind == null && value != null) {
                    kind = value.getClass(); // streams without permClass name it by their elements
                }
                if (!(entry.getKey() instanceof String) || !(value instanceof BasicPermission)
                        || value.getClass() != kind) {
                    throw new InvalidObjectException("permissions: name to " + kind + " expected");
                }
                map.put((String) entry.getKey(), (Permission) value);
            }
        }
        permissions = map;
        permClass = kind;
    }
}
