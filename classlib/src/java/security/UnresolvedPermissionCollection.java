/*
 * The collection UnresolvedPermission makes: unresolved permissions grouped by the name of the
 * type they wait for; it implies nothing. Its serial form is the Hashtable "permissions" from
 * type name to a Vector of the permissions of that type.
 */
package java.security;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Hashtable;
import java.util.Iterator;
import java.util.Map;
import java.util.Vector;

final class UnresolvedPermissionCollection extends PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = -7176153071733132400L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("permissions", Hashtable.class),
    };

    private transient Map<String, Vector<UnresolvedPermission>> byType =
            new HashMap<String, Vector<UnresolvedPermission>>();

    public void add(Permission permission) {
        if (!(permission instanceof UnresolvedPermission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
        synchronized (this) {
            listOf(byType, ((UnresolvedPermission) permission).getUnresolvedType()).add(
                    (UnresolvedPermission) permission);
        }
    }

    static Vector<UnresolvedPermission> listOf(Map<String, Vector<UnresolvedPermission>> map, String type) {
        Vector<UnresolvedPermission> list = map.get(type);
        if (list == null) {
            list = new Vector<UnresolvedPermission>();
            map.put(type, list);
        }
        return list;
    }

    public boolean implies(Permission permission) {
        return false;
    }

    public synchronized Enumeration<Permission> elements() {
        Vector<Permission> all = new Vector<Permission>();
        for (Iterator<Vector<UnresolvedPermission>> i = byType.values().iterator(); i.hasNext();) {
            all.addAll(i.next());
        }
        return all.elements();
    }

    /** The permissions waiting for the named type, by type; copies the caller may keep. */
    synchronized Map<String, Vector<UnresolvedPermission>> byType() {
        return copy(byType);
    }

    /** A map of copied lists, capacity twice its size as the serial form has it. */
    static Hashtable<String, Vector<UnresolvedPermission>> copy(Map<String, Vector<UnresolvedPermission>> from) {
        Hashtable<String, Vector<UnresolvedPermission>> to =
                new Hashtable<String, Vector<UnresolvedPermission>>(from.size() * 2);
        for (Iterator<Map.Entry<String, Vector<UnresolvedPermission>>> i = from.entrySet().iterator(); i.hasNext();) {
            Map.Entry<String, Vector<UnresolvedPermission>> entry = i.next();
            to.put(entry.getKey(), new Vector<UnresolvedPermission>(entry.getValue()));
        }
        return to;
    }

    /** Made by Permissions to write its unresolved permissions in the documented form. */
    static UnresolvedPermissionCollection of(Map<String, Vector<UnresolvedPermission>> byType) {
        UnresolvedPermissionCollection collection = new UnresolvedPermissionCollection();
        collection.byType = copy(byType);
        return collection;
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        ObjectOutputStream.PutField fields = out.putFields();
        synchronized (this) {
            fields.put("permissions", copy(byType));
        }
        out.writeFields();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = in.readFields();
        Object read = fields.get("permissions", null);
        if (read != null && !(read instanceof Hashtable)) {
            throw new InvalidObjectException("permissions: Hashtable expected");
        }
        Map<String, Vector<UnresolvedPermission>> map = new HashMap<String, Vector<UnresolvedPermission>>();
        if (read != null) {
            for (Iterator<?> i = ((Hashtable<?, ?>) read).entrySet().iterator(); i.hasNext();) {
                Map.Entry<?, ?> entry = (Map.Entry<?, ?>) i.next();
                if (!(entry.getKey() instanceof String) || !(entry.getValue() instanceof Vector)) {
                    throw new InvalidObjectException("permissions: type name to Vector expected");
                }
                Vector<UnresolvedPermission> list = new Vector<UnresolvedPermission>();
                for (Iterator<?> j = ((Vector<?>) entry.getValue()).iterator(); j.hasNext();) {
                    Object permission = j.next();
                    if (!(permission instanceof UnresolvedPermission)
                            || !((UnresolvedPermission) permission).getUnresolvedType().equals(entry.getKey())) {
                        throw new InvalidObjectException("permissions: unresolved permission of " + entry.getKey()
                                + " expected");
                    }
                    list.add((UnresolvedPermission) permission);
                }
                map.put((String) entry.getKey(), list);
            }
        }
        byType = map;
    }
}
