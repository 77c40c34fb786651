/*
 * A collection of permissions of any kinds: each permission class gets the collection its
 * newPermissionCollection makes (or a plain one), and holding AllPermission implies
 * everything. Unresolved permissions wait under their type name and are resolved when a
 * permission of that class is first asked for; they stay among the elements afterwards.
 * The serial form is "perms", a Hashtable from permission class to collection (unresolved
 * permissions under UnresolvedPermission.class in an UnresolvedPermissionCollection), and
 * "allPermission".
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

public final class Permissions extends PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = 4858622370623524688L;

    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("perms", Hashtable.class),
        new ObjectStreamField("allPermission", PermissionCollection.class),
    };

    private transient Map<Class<?>, PermissionCollection> perms = new HashMap<Class<?>, PermissionCollection>();
    private transient Map<String, Vector<UnresolvedPermission>> unresolved =
            new HashMap<String, Vector<UnresolvedPermission>>();
    private transient Map<String, Vector<UnresolvedPermission>> pending = // not yet resolved, by type
            new HashMap<String, Vector<UnresolvedPermission>>();
    private transient PermissionCollection allPermission; // the AllPermission collection once one is added

    public Permissions() {
    }

    public void add(Permission permission) {
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly Permissions object");
        }
        if (permission == null) {
            throw new NullPointerException();
        }
        synchronized (this) {
            if (permission instanceof UnresolvedPermission) {
                String type = ((UnresolvedPermission) permission).getUnresolvedType();
                UnresolvedPermissionCollection.listOf(unresolved, type).add((UnresolvedPermission) permission);
                UnresolvedPermissionCollection.listOf(pending, type).add((UnresolvedPermission) permission);
                return;
            }
            PermissionCollection collection = collectionFor(permission);
            collection.add(permission);
            if (permission instanceof AllPermission) {
                allPermission = collection;
            }
        }
    }

    private PermissionCollection collectionFor(Permission permission) {
        Class<?> type = permission.getClass();
        PermissionCollection collection = perms.get(type);
        if (collection == null) {
            collection = permission.newPermissionCollection();
            if (collection == null) {
                collection = new PermissionsHash();
            }
            perms.put(type, collection);
        }
        return collection;
    }

    public boolean implies(Permission permission) {
        Class<?> type = permission.getClass();
        synchronized (this) {
            if (allPermission != null) {
                return true;
            }
            resolve(type);
            PermissionCollection collection = perms.get(type);
            return collection != null && collection.implies(permission);
        }
    }

    /** Moves the unresolved permissions named after the class into its collection. */
    private void resolve(Class<?> type) {
        Vector<UnresolvedPermission> waiting = pending.get(type.getName());
        if (waiting == null) {
            return;
        }
        for (Iterator<UnresolvedPermission> i = waiting.iterator(); i.hasNext();) {
            Permission resolved = i.next().resolve(type);
            if (resolved != null) {
                i.remove();
                collectionFor(resolved).add(resolved);
            }
        }
        if (waiting.isEmpty()) {
            pending.remove(type.getName());
        }
    }

    public synchronized Enumeration<Permission> elements() {
        Vector<Permission> all = new Vector<Permission>();
        for (Iterator<PermissionCollection> i = perms.values().iterator(); i.hasNext();) {
            for (Enumeration<Permission> e = i.next().elements(); e.hasMoreElements();) {
                all.add(e.nextElement());
            }
        }
        for (Iterator<Vector<UnresolvedPermission>> i = unresolved.values().iterator(); i.hasNext();) {
            all.addAll(i.next());
        }
        return all.elements();
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        ObjectOutputStream.PutField fields = out.putFields();
        synchronized (this) {
            int size = perms.size() + (unresolved.isEmpty() ? 0 : 1);
            Hashtable<Class<?>, PermissionCollection> table = new Hashtable<Class<?>, PermissionCollection>(size * 2);
            table.putAll(perms);
            if (!unresolved.isEmpty()) {
                table.put(UnresolvedPermission.class, UnresolvedPermissionCollection.of(unresolved));
            }
            fields.put("perms", table);
            fields.put("allPermission", allPermission);
        }
        out.writeFields();
    }

    /**
     * Unresolved permissions whose class already has a collection in the stream were resolved
     * by the writer, if at all: they become elements again but wait for nothing.
     */
    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = in.readFields();
        Object read = fields.get("perms", null);
        Object all = fields.get("allPermission", null);
        if ((read != null && !(read instanceof Hashtable)) || (all != null && !(all instanceof PermissionCollection))) {
            throw new InvalidObjectException("perms: Hashtable and allPermission: PermissionCollection expected");
        }
        perms = new HashMap<Class<?>, PermissionCollection>();
        unresolved = new HashMap<String, Vector<UnresolvedPermission>>();
        pending = new HashMap<String, Vector<UnresolvedPermission>>();
        allPermission = (PermissionCollection) all;
        Map<String, Vector<UnresolvedPermission>> waiting = null;
        if (read != null) {
            for (Iterator<?> i = ((Hashtable<?, ?>) read).entrySet().iterator(); i.hasNext();) {
                Map.Entry<?, ?> entry = (Map.Entry<?, ?>) i.next();
                if (!(entry.getKey() instanceof Class) || !(entry.getValue() instanceof PermissionCollection)) {
                    throw new InvalidObjectException("perms: class to PermissionCollection expected");
                }
                if (entry.getKey() == UnresolvedPermission.class) {
                    if (!(entry.getValue() instanceof UnresolvedPermissionCollection)) {
                        throw new InvalidObjectException("perms: UnresolvedPermissionCollection expected");
                    }
                    waiting = ((UnresolvedPermissionCollection) entry.getValue()).byType();
                } else {
                    perms.put((Class<?>) entry.getKey(), (PermissionCollection) entry.getValue());
                }
            }
        }
        if (waiting != null) {
            unresolved.putAll(waiting);
            pending.putAll(UnresolvedPermissionCollection.copy(waiting));
            for (Iterator<Class<?>> i = perms.keySet().iterator(); i.hasNext();) {
                pending.remove(i.next().getName());
            }
        }
    }
}
