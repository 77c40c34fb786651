/*
 * The serialized form shared by the permission collections that hold their permissions in one
 * Vector field, "permissions": written as a copy taken under the Vector's lock, read back with
 * every element checked to be of the collection's permission class.
 */
package norq.security;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.security.Permission;
import java.util.Vector;

public final class PermissionVector {
    private PermissionVector() {
    }

    public static void write(ObjectOutputStream out, Vector<Permission> permissions) throws IOException {
        ObjectOutputStream.PutField fields = out.putFields();
        synchronized (permissions) {
            fields.put("permissions", new Vector<Permission>(permissions));
        }
        out.writeFields();
    }

    /** The permissions read; a field that is no Vector of type's permissions is refused. */
    public static Vector<Permission> read(ObjectInputStream in, Class<? extends Permission> type)
            throws IOException, ClassNotFoundException {
        Object read = in.readFields().get("permissions", null);
        if (read != null && !(read instanceof Vector)) {
            throw new InvalidObjectException("permissions: Vector expected");
        }
        Vector<Permission> list = new Vector<Permission>();
        if (read != null) {
            Vector<?> elements = (Vector<?>) read;
            for (int i = 0; i < elements.size(); i++) {
                Object permission = elements.elementAt(i);
                if (!type.isInstance(permission)) {
                    String name = type.getName();
                    throw new InvalidObjectException("permissions: " + name.substring(name.lastIndexOf('.') + 1)
                            + " expected");
                }
                list.addElement((Permission) permission);
            }
        }
        return list;
    }
}
