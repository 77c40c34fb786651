/*
 * The collection PropertyPermission makes: one permission per name holding every action granted
 * under it; a name is implied when the names covering it grant its actions together. Its serial
 * form is "all_allowed" (whether "*" is held) and the Hashtable "permissions" by name.
 */
package java.util;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;
import java.security.Permission;
import java.security.PermissionCollection;

final class PropertyPermissionCollection extends PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = 7015263904581634791L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("permissions", Hashtable.class),
        new ObjectStreamField("all_allowed", Boolean.TYPE),
    };

    private transient Hashtable<String, PropertyPermission> permissions = new Hashtable<String, PropertyPermission>();

    public void add(Permission permission) {
        if (!(permission instanceof PropertyPermission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
        PropertyPermission added = (PropertyPermission) permission;
        synchronized (this) {
            PropertyPermission held = permissions.get(added.getName());
            if (held != null && (held.mask() | added.mask()) != held.mask()) {
                added = new PropertyPermission(added.getName(), "read,write");
            } else if (held != null) {
                return;
            }
            permissions.put(added.getName(), added);
        }
    }

    public synchronized boolean implies(Permission permission) {
        if (!(permission instanceof PropertyPermission)) {
            return false;
        }
        PropertyPermission wanted = (PropertyPermission) permission;
        int granted = 0;
        for (Enumeration<PropertyPermission> e = permissions.elements(); e.hasMoreElements();) {
            PropertyPermission held = e.nextElement();
            if (held.impliesName(wanted)) {
                granted |= held.mask();
                if ((granted & wanted.mask()) == wanted.mask()) {
                    return true;
                }
            }
        }
        return false;
    }

    public synchronized Enumeration<Permission> elements() {
        return new Vector<Permission>(permissions.values()).elements();
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        ObjectOutputStream.PutField fields = out.putFields();
        synchronized (this) {
            Hashtable<String, Permission> copy = new Hashtable<String, Permission>(permissions.size() * 2);
            copy.putAll(permissions);
            fields.put("all_allowed", permissions.containsKey("*"));
            fields.put("permissions", copy);
        }
        out.writeFields();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = in.readFields();
        Object read = fields.get("permissions", null);
        if (read != null && !(read instanceof Hashtable)) {
            throw new InvalidObjectException("permissions: Hashtable expected");
        }
        Hashtable<String, PropertyPermission> map = new Hashtable<String, PropertyPermission>();
        if (read != null) {
            for (Iterator<?> i = ((Hashtable<?, ?>) read).entrySet().iterator(); i.hasNext();) {
                Map.Entry<?, ?> entry = (Map.Entry<?, ?>) i.next();
                if (!(entry.getKey() instanceof String) || !(entry.getValue() instanceof PropertyPermission)) {
                    throw new InvalidObjectException("permissions: name to PropertyPermission expected");
                }
                map.put((String) entry.getKey(), (PropertyPermission) entry.getValue());
            }
        }
        permissions = map;
    }
}
