// expected: vm
// Permission collections read from a stream whose permissions Vector holds a permission of
// another class (put there by a stream that replaces objects as it writes) are refused when
// read. (The host reads the file permission collection and fails later, in implies, with a
// ClassCastException.)
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FilePermission;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.net.SocketPermission;
import java.security.Permission;
import java.security.PermissionCollection;
import java.util.PropertyPermission;

public class ForeignPermissionsVM {
    static class Swapping extends ObjectOutputStream {
        final Class<?> swapped;

        Swapping(ByteArrayOutputStream bytes, Class<?> swapped) throws IOException {
            super(bytes);
            this.swapped = swapped;
            enableReplaceObject(true);
        }

        protected Object replaceObject(Object object) {
            return swapped.isInstance(object) ? new PropertyPermission("user.home", "read") : object;
        }
    }

    public static void main(String[] args) throws Exception {
        Permission[] kinds = {new FilePermission("/tmp/x", "read"), new SocketPermission("localhost:80", "connect")};
        for (Permission kind : kinds) {
            PermissionCollection collection = kind.newPermissionCollection();
            collection.add(kind);
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            ObjectOutputStream out = new Swapping(bytes, kind.getClass());
            out.writeObject(collection);
            out.close();
            Object read;
            try {
                read = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
            } catch (IOException e) {
                read = null;
            }
            String outcome = read == null ? "refused" : "read, implies " + ((PermissionCollection) read).implies(kind);
            System.out.println(kind.getClass().getName() + " collection with a foreign element: " + outcome);
        }
    }
}
