// java.security's access control API: doPrivileged's result and exception paths, access
// control contexts (copies, equality, combiners), protection domains with fixed permissions
// and with the Policy's, code sources and the Policy's defaults.
import java.io.IOException;
import java.net.URI;
import java.net.URL;
import java.security.AccessControlContext;
import java.security.AccessControlException;
import java.security.AccessController;
import java.security.AllPermission;
import java.security.CodeSource;
import java.security.DomainCombiner;
import java.security.NoSuchAlgorithmException;
import java.security.Permission;
import java.security.PermissionCollection;
import java.security.Permissions;
import java.security.Policy;
import java.security.Principal;
import java.security.PrivilegedAction;
import java.security.PrivilegedActionException;
import java.security.PrivilegedExceptionAction;
import java.security.ProtectionDomain;
import java.security.SecurityPermission;
import java.security.URIParameter;
import java.util.PropertyPermission;

public class ApiAccess {
    static ProtectionDomain domain(Permission... granted) {
        Permissions p = new Permissions();
        for (Permission g : granted) {
            p.add(g);
        }
        return new ProtectionDomain(null, p);
    }

    static String check(AccessControlContext context, Permission p) {
        try {
            context.checkPermission(p);
            return "granted";
        } catch (AccessControlException e) {
            return e.getMessage() + " [" + (e.getPermission() == p) + "]";
        }
    }

    static void privileged() throws Exception {
        System.out.println("action result: " + AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return "done";
            }
        }));
        System.out.println("exception action result: "
                + AccessController.doPrivileged(new PrivilegedExceptionAction<Integer>() {
                    public Integer run() {
                        return 42;
                    }
                }));
        final Exception[] thrown = {new IOException("disk gone"), new IllegalStateException("bad state"),
            new InterruptedException("stop"), new SecurityException("refused")};
        for (final Exception e : thrown) {
            try {
                AccessController.doPrivileged(new PrivilegedExceptionAction<Object>() {
                    public Object run() throws Exception {
                        throw e;
                    }
                });
                System.out.println("no exception");
            } catch (PrivilegedActionException pae) {
                System.out.println(e.getClass().getName() + " wrapped: same " + (pae.getException() == e)
                        + ", cause " + (pae.getCause() == e));
            } catch (RuntimeException re) {
                System.out.println(e.getClass().getName() + " unchanged: " + (re == e));
            }
        }
        try {
            AccessController.doPrivileged(new PrivilegedAction<Object>() {
                public Object run() {
                    throw new StackOverflowError("deep");
                }
            });
        } catch (StackOverflowError e) {
            System.out.println("error unchanged: " + e.getMessage());
        }
        try {
            AccessController.doPrivileged((PrivilegedAction<Object>) null);
        } catch (NullPointerException e) {
            System.out.println("null action: NullPointerException");
        }
        // The action runs with the given context's domains added to the stack's.
        final AccessControlContext none = new AccessControlContext(new ProtectionDomain[] {domain()});
        String inside = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                try {
                    AccessController.checkPermission(new RuntimePermission("inside"));
                    return "granted";
                } catch (AccessControlException e) {
                    return e.getMessage();
                }
            }
        }, none);
        System.out.println("with a context that grants nothing: " + inside);
    }

    static void contexts() {
        ProtectionDomain a = domain(new RuntimePermission("a.*"), new PropertyPermission("user.*", "read"));
        ProtectionDomain b = domain(new RuntimePermission("a.b"), new PropertyPermission("user.home", "read,write"));
        ProtectionDomain[] array = {a, b, null, a};
        AccessControlContext ab = new AccessControlContext(array);
        array[1] = null;
        AccessControlContext ba = new AccessControlContext(new ProtectionDomain[] {b, a});
        System.out.println("equal in any order: " + ab.equals(ba) + " " + (ab.hashCode() == ba.hashCode()));
        System.out.println("unequal to a subset: " + ab.equals(new AccessControlContext(new ProtectionDomain[] {a}))
                + " " + ab.equals("ab"));
        Permission[] asked = {new RuntimePermission("a.b"), new RuntimePermission("a.c"),
            new PropertyPermission("user.home", "read"), new PropertyPermission("user.home", "write"),
            new SecurityPermission("getPolicy")};
        for (Permission p : asked) {
            System.out.println("  " + p + ": " + check(ab, p));
        }
        try {
            new AccessControlContext((ProtectionDomain[]) null);
        } catch (NullPointerException e) {
            System.out.println("null domains: NullPointerException");
        }
        try {
            ab.checkPermission(null);
        } catch (NullPointerException e) {
            System.out.println("null permission: NullPointerException");
        }
        System.out.println("no combiner: " + ab.getDomainCombiner());
    }

    static class Narrowing implements DomainCombiner {
        final ProtectionDomain only;
        boolean asked;

        Narrowing(ProtectionDomain only) {
            this.only = only;
        }

        public ProtectionDomain[] combine(ProtectionDomain[] current, ProtectionDomain[] assigned) {
            asked = true;
            return new ProtectionDomain[] {only};
        }
    }

    static void combiners() {
        final Narrowing combiner = new Narrowing(domain(new RuntimePermission("combined")));
        AccessControlContext base = new AccessControlContext(new ProtectionDomain[] {domain()});
        final AccessControlContext combining = new AccessControlContext(base, combiner);
        System.out.println("combiner kept: " + (combining.getDomainCombiner() == combiner));
        String result = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                AccessControlContext now = AccessController.getContext();
                return "combiner in force " + (now.getDomainCombiner() == combiner) + ", combined: "
                        + check(now, new RuntimePermission("combined")) + ", other: "
                        + check(now, new RuntimePermission("other"));
            }
        }, combining);
        System.out.println(result + ", asked " + combiner.asked);
    }

    static void domains() throws Exception {
        URL location = new URL("file:/opt/app/lib/app.jar");
        CodeSource source = new CodeSource(location, (java.security.cert.Certificate[]) null);
        Permissions granted = new Permissions();
        granted.add(new RuntimePermission("fixed"));
        ProtectionDomain fixed = new ProtectionDomain(source, granted);
        System.out.println("fixed domain: source " + (fixed.getCodeSource() == source) + ", loader "
                + fixed.getClassLoader() + ", principals " + fixed.getPrincipals().length + ", read-only "
                + granted.isReadOnly() + ", same permissions " + (fixed.getPermissions() == granted));
        System.out.println("fixed implies fixed " + fixed.implies(new RuntimePermission("fixed")) + ", other "
                + fixed.implies(new RuntimePermission("other")));
        System.out.println("no permissions implies " + new ProtectionDomain(source, null).implies(new AllPermission()));

        Principal alice = new Principal() {
            public String getName() {
                return "alice";
            }
        };
        Principal[] principals = {alice};
        ClassLoader loader = ApiAccess.class.getClassLoader();
        Permissions own = new Permissions();
        own.add(new RuntimePermission("own"));
        ProtectionDomain dynamic = new ProtectionDomain(source, own, loader, principals);
        principals[0] = null;
        System.out.println("dynamic domain: loader " + (dynamic.getClassLoader() == loader) + ", principal "
                + dynamic.getPrincipals()[0].getName() + ", null principals "
                + new ProtectionDomain(source, null, null, null).getPrincipals().length);

        Policy original = Policy.getPolicy();
        Policy granting = new Policy() {
            public PermissionCollection getPermissions(CodeSource cs) {
                Permissions p = new Permissions();
                if (cs != null && cs.getLocation() != null && cs.getLocation().getPath().startsWith("/opt/app/")) {
                    p.add(new RuntimePermission("fromPolicy"));
                }
                return p;
            }
        };
        Policy.setPolicy(granting);
        System.out.println("policy set: " + (Policy.getPolicy() == granting) + ", type " + granting.getType()
                + ", provider " + granting.getProvider() + ", parameters " + granting.getParameters());
        for (String name : new String[] {"own", "fromPolicy", "other"}) {
            RuntimePermission p = new RuntimePermission(name);
            System.out.println("  " + name + ": dynamic " + dynamic.implies(p) + ", fixed " + fixed.implies(p)
                    + ", policy for the domain " + granting.implies(dynamic, p));
        }
        PermissionCollection merged = granting.getPermissions(dynamic);
        System.out.println("merged holds own " + merged.implies(new RuntimePermission("own")) + " and policy's "
                + merged.implies(new RuntimePermission("fromPolicy")) + ", null domain empty "
                + !granting.getPermissions((ProtectionDomain) null).elements().hasMoreElements());
        Policy plain = new Policy() {
        };
        System.out.println("default getPermissions: unsupported "
                + (plain.getPermissions(source) == Policy.UNSUPPORTED_EMPTY_COLLECTION) + ", for the domain "
                + plain.getPermissions(fixed).implies(new RuntimePermission("fixed")));
        PermissionCollection empty = Policy.UNSUPPORTED_EMPTY_COLLECTION;
        System.out.println("unsupported collection: read-only " + empty.isReadOnly() + ", implies "
                + empty.implies(new AllPermission()) + ", elements " + empty.elements().hasMoreElements());
        try {
            empty.add(new AllPermission());
        } catch (SecurityException e) {
            System.out.println("unsupported collection add: SecurityException");
        }
        Policy.setPolicy(original);
        try {
            Policy.getInstance("NoSuchPolicyType", null);
        } catch (NoSuchAlgorithmException e) {
            System.out.println("unknown policy type: NoSuchAlgorithmException");
        }
        try {
            Policy.getInstance("NoSuchPolicyType", null, "");
        } catch (IllegalArgumentException e) {
            System.out.println("empty provider name: IllegalArgumentException");
        }
        try {
            new URIParameter(null);
        } catch (NullPointerException e) {
            System.out.println("null URI: NullPointerException");
        }
        System.out.println("URI parameter: " + new URIParameter(new URI("file:/etc/app.policy")).getURI());
    }

    static void codeSources() throws Exception {
        String[][] cases = {
            {"file:/opt/app/-", "file:/opt/app/lib/a.jar"},
            {"file:/opt/app/-", "file:/opt/other/a.jar"},
            {"file:/opt/app/*", "file:/opt/app/a.jar"},
            {"file:/opt/app/*", "file:/opt/app/lib/a.jar"},
            {"file:/opt/app/a.jar", "file:/opt/app/a.jar"},
            {"file:/opt/app/a.jar", "file:/opt/app/b.jar"},
            {"http://example.org/app/-", "http://example.org/app/x/y.jar"},
            {"http://example.org/app/-", "https://example.org/app/x/y.jar"},
            {"http://example.org:8080/app/", "http://example.org/app/"},
            {"http://*.example.org/app/", "http://www.example.org/app/"},
            {"http://www.example.org/a#one", "http://www.example.org/a#two"},
            {null, "file:/anything"},
            {"file:/opt/app/-", null},
        };
        for (String[] c : cases) {
            CodeSource mine = new CodeSource(c[0] == null ? null : new URL(c[0]), (java.security.cert.Certificate[]) null);
            CodeSource other = new CodeSource(c[1] == null ? null : new URL(c[1]), (java.security.cert.Certificate[]) null);
            System.out.println("  " + c[0] + " implies " + c[1] + ": " + mine.implies(other));
        }
        CodeSource one = new CodeSource(new URL("file:/opt/app/a.jar"), (java.security.cert.Certificate[]) null);
        CodeSource two = new CodeSource(new URL("file:/opt/app/a.jar"), new java.security.cert.Certificate[0]);
        System.out.println("code source: " + one + ", equal " + one.equals(two) + " " + (one.hashCode() == two.hashCode())
                + ", certificates " + one.getCertificates() + ", implies null " + one.implies(null));
    }

    public static void main(String[] args) throws Exception {
        privileged();
        contexts();
        combiners();
        domains();
        codeSources();
    }
}
