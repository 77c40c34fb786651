/*
 * A collection of permissions of any kinds: each permission class gets the collection its
 * newPermissionCollection makes (or a plain one), and holding AllPermission implies
 * everything. Unresolved permissions wait under their type name and are resolved when a
 * permission of that class is first asked for; they stay among the elements afterwards.
 */
package java.security;

import java.util.Enumeration;
import java.util.HashMap;
import java.util.Hashtable;
import java.util.Iterator;
import java.util.Map;
import java.util.Vector;

public final class Permissions extends PermissionCollection implements java.io.Serializable {
    private static final long serialVersionUID = 4858622370623524688L;

    private final Map<Class<?>, PermissionCollection> perms = new HashMap<Class<?>, PermissionCollection>();
    private final Map<String, Vector<UnresolvedPermission>> unresolved =
            new HashMap<String, Vector<UnresolvedPermission>>();
    private final Map<String, Vector<UnresolvedPermission>> pending = // not yet resolved, by type
            new HashMap<String, Vector<UnresolvedPermission>>();
    private PermissionCollection allPermission; // the AllPermission collection once one is added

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
                listOf(unresolved, type).add((UnresolvedPermission) permission);
                listOf(pending, type).add((UnresolvedPermission) permission);
                return;
            }
            PermissionCollection collection = collectionFor(permission);
            collection.add(permission);
            if (permission instanceof AllPermission) {
                allPermission = collection;
            }
        }
    }

    private static Vector<UnresolvedPermission> listOf(Map<String, Vector<UnresolvedPermission>> map, String type) {
        Vector<UnresolvedPermission> list = map.get(type);
        if (list == null) {
            list = new Vector<UnresolvedPermission>();
            map.put(type, list);
        }
        return list;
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

    /** The collection of permission classes that make none of their own: equal ones once. */
    static final class PermissionsHash extends PermissionCollection {
        private static final long serialVersionUID = -8491988220802933440L;

        private final Hashtable<Permission, Permission> permissions = new Hashtable<Permission, Permission>();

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
    }
}
