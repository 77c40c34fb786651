/* The file permissions a collection holds; one that asks for several actions may be implied
 * by several of them together. */
package java.io;

import java.security.Permission;
import java.security.PermissionCollection;
import java.util.Enumeration;
import java.util.Vector;

final class FilePermissionCollection extends PermissionCollection implements Serializable {
    private static final long serialVersionUID = 2202956749081564585L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("permissions", Vector.class),
    };

    private transient Vector<Permission> permissions = new Vector<Permission>();

    public void add(Permission permission) {
        if (!(permission instanceof FilePermission)) {
            throw new IllegalArgumentException("invalid permission: " + permission);
        }
        if (isReadOnly()) {
            throw new SecurityException("attempt to add a Permission to a readonly PermissionCollection");
        }
        permissions.addElement(permission);
    }

    public boolean implies(Permission permission) {
        if (!(permission instanceof FilePermission)) {
            return false;
        }
        FilePermission wanted = (FilePermission) permission;
        int granted = 0;
        synchronized (permissions) {
            for (int i = 0; i < permissions.size(); i++) {
                FilePermission held = (FilePermission) permissions.elementAt(i);
                if ((held.mask() & wanted.mask()) != 0 && held.impliesPath(wanted)) {
                    granted |= held.mask();
                    if ((granted & wanted.mask()) == wanted.mask()) {
                        return true;
                    }
                }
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
        permissions = norq.security.PermissionVector.read(in, FilePermission.class);
    }
}
