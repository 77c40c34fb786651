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

    // One permission per name, in the order the names were first added.
    private transient Vector<PropertyPermission> permissions = new Vector<PropertyPermission>();

    public void add(Permission permission) {
        if (!(permission instanceof PropertyPermission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
        PropertyPermission added = (PropertyPermission) permission;
        synchronized (this) {
            for (int i = 0; i < permissions.size(); i++) {
                PropertyPermission held = permissions.elementAt(i);
                if (held.getName().equals(added.getName())) {
                    if ((held.mask() | added.mask()) != held.mask()) {
                        permissions.setElementAt(new PropertyPermission(added.getName(), "read,write"), i);
                    }
                    return;
                }
            }
            permissions.addElement(added);
        }
    }

    public boolean implies(Permission permission) {
        if (!(permission instanceof PropertyPermission)) {
            return false;
        }
        PropertyPermission wanted = (PropertyPermission) permission;
        int granted = 0;
        for (int i = 0; i < permissions.size(); i++) {
            PropertyPermission held = permissions.elementAt(i);
            if (held.impliesName(wanted)) {
                granted |= held.mask();
            }
        }
        return (granted & wanted.mask()) == wanted.mask();
    }

    public Enumeration<Permission> elements() {
        return new Vector<Permission>(permissions).elements();
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        ObjectOutputStream.PutField fields = out.putFields();
        synchronized (this) {
            Hashtable<String, Permission> copy = new Hashtable<String, Permission>(permissions.size() * 2);
            for (int i = 0; i < permissions.size(); i++) {
                copy.put(permissions.elementAt(i).getName(), permissions.elementAt(i));
            }
            fields.put("all_allowed", copy.containsKey("*"));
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
        Vector<PropertyPermission> list = new Vector<PropertyPermission>();
        if (read != null) {
            for (Iterator<?> i = ((Hashtable<?, ?>) read).entrySet().iterator(); i.hasNext();) {
                Map.Entry<?, ?> entry = (Map.Entry<?, ?>) i.next();
                if (!(entry.getKey() instanceof String) || !(entry.getValue() instanceof PropertyPermission)) {
                    throw new InvalidObjectException("permissions: name to PropertyPermission expected");
                }
                list.addElement((PropertyPermission) entry.getValue());
            }
        }
        permissions = list;
    }
}
