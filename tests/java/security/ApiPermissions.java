// java.security's permission classes: Permissions over mixed kinds, AllPermission,
// BasicPermission wildcards, unresolved permissions resolved on first use, read-only
// collections, and GuardedObject with permission and custom guards.
import java.io.ByteArrayOutputStream;
import java.io.FilePermission;
import java.io.ObjectOutputStream;
import java.security.AllPermission;
import java.security.BasicPermission;
import java.security.Guard;
import java.security.GuardedObject;
import java.security.Permission;
import java.security.PermissionCollection;
import java.security.Permissions;
import java.security.SecurityPermission;
import java.security.UnresolvedPermission;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;
import java.util.PropertyPermission;

public class ApiPermissions {
    static List<String> list(PermissionCollection c) {
        List<String> names = new ArrayList<String>();
        for (Enumeration<Permission> e = c.elements(); e.hasMoreElements();) {
            names.add(e.nextElement().toString());
        }
        Collections.sort(names);
        return names;
    }

    static void mixed() {
        Permissions p = new Permissions();
        p.add(new RuntimePermission("app.*"));
        p.add(new RuntimePermission("setIO"));
        p.add(new PropertyPermission("user.*", "read"));
        p.add(new SecurityPermission("getPolicy"));
        p.add(new FilePermission("/tmp/-", "read,write"));
        Permission[] asked = {new RuntimePermission("app.3"), new RuntimePermission("app"),
            new RuntimePermission("setIO"), new RuntimePermission("setio"), new PropertyPermission("user.home", "read"),
            new PropertyPermission("user.home", "write"), new SecurityPermission("getPolicy"),
            new SecurityPermission("setPolicy"), new FilePermission("/tmp/a/b", "write"),
            new FilePermission("/etc/passwd", "read"), new AllPermission()};
        for (Permission a : asked) {
            System.out.println("  " + a + ": " + p.implies(a));
        }
        System.out.println("elements: " + list(p));
        p.setReadOnly();
        try {
            p.add(new RuntimePermission("late"));
        } catch (SecurityException e) {
            System.out.println("read-only: " + e.getMessage());
        }
        Permissions all = new Permissions();
        all.add(new AllPermission());
        System.out.println("AllPermission implies file " + all.implies(new FilePermission("/x", "delete"))
                + ", runtime " + all.implies(new RuntimePermission("anything")));
    }

    static void allPermission() {
        AllPermission a = new AllPermission();
        System.out.println("AllPermission: " + a + ", name " + a.getName() + ", actions " + a.getActions()
                + ", equal " + a.equals(new AllPermission("x", "y")) + ", implies " + a.implies(new RuntimePermission("z")));
        PermissionCollection c = a.newPermissionCollection();
        System.out.println("empty collection implies: " + c.implies(new RuntimePermission("z")));
        try {
            c.add(new RuntimePermission("z"));
        } catch (IllegalArgumentException e) {
            System.out.println("foreign permission: IllegalArgumentException");
        }
        c.add(a);
        System.out.println("after add implies: " + c.implies(new RuntimePermission("z")) + ", elements " + list(c));
        c.setReadOnly();
        try {
            c.add(a);
        } catch (SecurityException e) {
            System.out.println("read-only: " + e.getMessage());
        }
    }

    static void basic() {
        String[][] cases = {
            {"*", "a.b.c"}, {"a.*", "a.b"}, {"a.*", "a.b.c"}, {"a.*", "a"}, {"a.*", "ab"},
            {"a.b", "a.b"}, {"a.b", "a.b.c"}, {"a.*", "a.b.*"}, {"a.b", "a.*"}, {"a*", "ab"}, {"a*", "a*"},
        };
        for (String[] c : cases) {
            System.out.println("  " + c[0] + " implies " + c[1] + ": "
                    + new RuntimePermission(c[0]).implies(new RuntimePermission(c[1])));
        }
        System.out.println("other class same name: " + new RuntimePermission("x").implies(new SecurityPermission("x")));
        PermissionCollection c = new RuntimePermission("a.*").newPermissionCollection();
        c.add(new RuntimePermission("a.*"));
        System.out.println("collection implies a.q " + c.implies(new RuntimePermission("a.q")) + ", b "
                + c.implies(new RuntimePermission("b")));
        try {
            c.add(new SecurityPermission("mixed"));
        } catch (IllegalArgumentException e) {
            System.out.println("mixed kinds: IllegalArgumentException");
        }
        for (String bad : new String[] {null, ""}) {
            try {
                new RuntimePermission(bad);
            } catch (RuntimeException e) {
                System.out.println("name " + (bad == null ? "null" : "empty") + ": " + e.getClass().getName());
            }
        }
        BasicPermission b = new RuntimePermission("x", "ignored");
        System.out.println("actions ignored: [" + b.getActions() + "], equal " + b.equals(new RuntimePermission("x"))
                + ", hash " + (b.hashCode() == new RuntimePermission("x").hashCode()));
    }

    static void unresolved() {
        UnresolvedPermission u = new UnresolvedPermission("java.lang.RuntimePermission", "queue.*", null, null);
        System.out.println("unresolved: " + u + ", name " + u.getName() + ", type " + u.getUnresolvedType()
                + ", unresolved name " + u.getUnresolvedName() + ", actions [" + u.getActions() + "] "
                + u.getUnresolvedActions() + ", certs " + u.getUnresolvedCerts());
        System.out.println("implies nothing: " + u.implies(new RuntimePermission("queue.1")) + ", equal "
                + u.equals(new UnresolvedPermission("java.lang.RuntimePermission", "queue.*", null, null))
                + ", unequal " + u.equals(new UnresolvedPermission("java.lang.RuntimePermission", "queue.*", "x", null)));
        try {
            new UnresolvedPermission(null, "n", "a", null);
        } catch (NullPointerException e) {
            System.out.println("null type: NullPointerException");
        }
        Permissions p = new Permissions();
        p.add(u);
        p.add(new UnresolvedPermission("java.util.PropertyPermission", "os.*", "read", null));
        p.add(new UnresolvedPermission("no.such.PermissionClass", "n", null, null));
        p.add(new UnresolvedPermission("java.util.PropertyPermission", "broken", "no-such-action", null));
        System.out.println("before: " + list(p));
        System.out.println("resolved on use: queue.2 " + p.implies(new RuntimePermission("queue.2")) + ", os.name read "
                + p.implies(new PropertyPermission("os.name", "read")) + ", os.name write "
                + p.implies(new PropertyPermission("os.name", "write")));
        System.out.println("after: " + list(p));
        PermissionCollection c = u.newPermissionCollection();
        c.add(u);
        System.out.println("unresolved collection implies " + c.implies(new RuntimePermission("queue.2")));
        try {
            c.add(new RuntimePermission("x"));
        } catch (IllegalArgumentException e) {
            System.out.println("unresolved collection refuses: IllegalArgumentException");
        }
    }

    static void guarded() throws Exception {
        GuardedObject open = new GuardedObject("open", null);
        System.out.println("no guard: " + open.getObject());
        // With no security manager installed a permission guard lets every caller through.
        GuardedObject byPermission = new GuardedObject("by permission", new RuntimePermission("readSecret"));
        System.out.println("permission guard: " + byPermission.getObject());
        final List<Object> seen = new ArrayList<Object>();
        Guard refusing = new Guard() {
            public void checkGuard(Object object) {
                seen.add(object);
                throw new SecurityException("not you");
            }
        };
        GuardedObject closed = new GuardedObject("secret", refusing);
        try {
            closed.getObject();
        } catch (SecurityException e) {
            System.out.println("refused: " + e.getMessage() + ", guard saw " + seen);
        }
        try {
            new ObjectOutputStream(new ByteArrayOutputStream()).writeObject(closed);
        } catch (SecurityException e) {
            System.out.println("serializing asks the guard too: " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        mixed();
        allPermission();
        basic();
        unresolved();
        guarded();
    }
}
