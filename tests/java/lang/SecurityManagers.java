// expected: vm
// Security managers (Java SE 6 API of SecurityManager and the permission classes): an
// installed manager is asked for the documented permission by System, Runtime, Thread and
// ClassLoader, and its check methods build the documented permissions; a refused exit
// throws SecurityException. Without a policy the system domain holds every permission and
// other domains none. The host's Java 17 warns on stderr when a manager is installed, so the
// expected output is this VM's.
import java.net.InetAddress;
import java.net.SocketPermission;
import java.security.AccessControlContext;
import java.security.AccessControlException;
import java.security.AllPermission;
import java.security.Permission;
import java.security.PermissionCollection;
import java.security.ProtectionDomain;
import java.util.PropertyPermission;

public class SecurityManagers {
    /** Records what it is asked and refuses exits and every permission at once. */
    static class Recorder extends SecurityManager {
        boolean recording = true;

        public void checkPermission(Permission perm) {
            if (recording) {
                System.out.println("  asked " + perm);
            }
            String name = perm.getName();
            if (name.startsWith("exitVM") || perm instanceof AllPermission) {
                throw new SecurityException("refused " + name);
            }
        }
    }

    public static void main(String[] args) throws Exception {
        permissions();
        defaultManager();
        Recorder recorder = new Recorder();
        System.setSecurityManager(recorder);
        System.out.println("installed " + (System.getSecurityManager() == recorder));
        installed(recorder);
        checks(recorder);
        System.setSecurityManager(null);
        System.out.println("removed " + System.getSecurityManager());
    }

    static void permissions() {
        Permission[][] implies = {
            {new RuntimePermission("exitVM.*"), new RuntimePermission("exitVM.3")},
            {new RuntimePermission("*"), new RuntimePermission("setIO")},
            {new RuntimePermission("exitVM"), new RuntimePermission("exitVM.3")},
            {new RuntimePermission("exitVM.3"), new java.lang.reflect.ReflectPermission("exitVM.3")},
            {new PropertyPermission("user.*", "read,write"), new PropertyPermission("user.home", "read")},
            {new PropertyPermission("user.home", "read"), new PropertyPermission("user.home", "write")},
            {new SocketPermission("*.example.com:80", "connect"), new SocketPermission("www.example.com:80", "connect")},
            {new SocketPermission("*.example.com:80", "connect"), new SocketPermission("example.com:80", "connect")},
            {new SocketPermission("localhost:1024-", "listen"), new SocketPermission("localhost:8080", "listen")},
            {new SocketPermission("localhost:1024-", "listen"), new SocketPermission("localhost:80", "listen")},
            {new SocketPermission("host:80", "connect"), new SocketPermission("HOST:80", "resolve")},
            {new SocketPermission("[::1]:1-99", "accept"), new SocketPermission("[::1]:50", "accept")},
            {new AllPermission(), new PropertyPermission("x", "write")}};
        for (Permission[] pair : implies) {
            System.out.println(pair[0] + " implies " + pair[1] + ": " + pair[0].implies(pair[1]));
        }
        System.out.println("actions " + new PropertyPermission("a", " WRITE , read").getActions() + " | "
                + new SocketPermission("h", "resolve,accept, CONNECT").getActions() + " | "
                + new RuntimePermission("x", "ignored").getActions() + " | " + new AllPermission().getActions());
        System.out.println("equal " + new PropertyPermission("a", "read,write").equals(new PropertyPermission("a", "write, read"))
                + " " + new RuntimePermission("a").equals(new RuntimePermission("a")) + " "
                + new RuntimePermission("a").equals(new java.lang.reflect.ReflectPermission("a")));
        String[][] bad = {{"property", "x", "execute"}, {"property", "x", ""}, {"property", "", "read"},
            {"runtime", "", null}, {"socket", "host:9-1", "connect"}, {"socket", "host", "jump"}, {"socket", "a*.b", "connect"}};
        for (String[] b : bad) {
            try {
                if (b[0].equals("property")) {
                    new PropertyPermission(b[1], b[2]);
                } else if (b[0].equals("runtime")) {
                    new RuntimePermission(b[1]);
                } else {
                    new SocketPermission(b[1], b[2]);
                }
                System.out.println(b[0] + " '" + b[1] + "' '" + b[2] + "' accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(b[0] + " '" + b[1] + "' '" + b[2] + "' IllegalArgumentException");
            }
        }
        PermissionCollection properties = new PropertyPermission("a.*", "read").newPermissionCollection();
        properties.add(new PropertyPermission("a.*", "read"));
        properties.add(new PropertyPermission("a.b", "write"));
        System.out.println("collection adds up actions " + properties.implies(new PropertyPermission("a.b", "read,write"))
                + " " + properties.implies(new PropertyPermission("a.c", "read,write")));
        PermissionCollection runtime = new RuntimePermission("x").newPermissionCollection();
        runtime.add(new RuntimePermission("loadLibrary.*"));
        runtime.setReadOnly();
        System.out.println("runtime collection " + runtime.implies(new RuntimePermission("loadLibrary.zip")) + " "
                + runtime.isReadOnly());
        try {
            runtime.add(new RuntimePermission("y"));
        } catch (SecurityException e) {
            System.out.println("read-only collection SecurityException");
        }
    }

    static void defaultManager() {
        SecurityManager plain = new SecurityManager();
        plain.checkPermission(new RuntimePermission("anything"));
        System.out.println("the system domain holds every permission");
        AccessControlContext foreign = new AccessControlContext(new ProtectionDomain[] {new ProtectionDomain(null, null)});
        try {
            plain.checkPermission(new RuntimePermission("anything"), foreign);
        } catch (AccessControlException e) {
            System.out.println(e.getMessage() + " | " + e.getPermission().getName());
        }
        try {
            plain.checkPermission(new RuntimePermission("anything"), "not a context");
        } catch (SecurityException e) {
            System.out.println("a context that is none: " + e.getClass().getName());
        }
        System.out.println("security context " + (plain.getSecurityContext() instanceof AccessControlContext)
                + ", thread group " + plain.getThreadGroup().getName() + ", in check " + plain.getInCheck());
    }

    static void installed(Recorder recorder) throws Exception {
        String[] steps = {"exit", "halt", "getProperty", "setProperty", "clearProperty", "getProperties", "getenv",
            "setOut", "classLoader", "contextLoader", "defaultHandler", "exec", "loadLibrary", "systemGroup"};
        for (String step : steps) {
            System.out.println(step);
            try {
                if (step.equals("exit")) {
                    System.exit(3);
                } else if (step.equals("halt")) {
                    Runtime.getRuntime().halt(4);
                } else if (step.equals("getProperty")) {
                    System.getProperty("user.dir");
                } else if (step.equals("setProperty")) {
                    System.setProperty("quirn.key", "v");
                } else if (step.equals("clearProperty")) {
                    System.clearProperty("quirn.key");
                } else if (step.equals("getProperties")) {
                    System.getProperties();
                } else if (step.equals("getenv")) {
                    System.getenv("HOME");
                } else if (step.equals("setOut")) {
                    System.setOut(System.out);
                } else if (step.equals("classLoader")) {
                    new ClassLoader(null) {
                    };
                } else if (step.equals("contextLoader")) {
                    Thread.currentThread().setContextClassLoader(null);
                } else if (step.equals("defaultHandler")) {
                    Thread.setDefaultUncaughtExceptionHandler(null);
                } else if (step.equals("exec")) {
                    Runtime.getRuntime().exec("true").waitFor();
                } else if (step.equals("loadLibrary")) {
                    System.loadLibrary("quirn-no-such-library");
                } else {
                    Thread main = Thread.currentThread();
                    ThreadGroup system = main.getThreadGroup();
                    while (system.getParent() != null) {
                        system = system.getParent();
                    }
                    system.checkAccess();
                }
            } catch (SecurityException e) {
                System.out.println("  SecurityException: " + e.getMessage());
            } catch (UnsatisfiedLinkError e) {
                System.out.println("  UnsatisfiedLinkError");
            }
        }
        recorder.recording = false;
        Thread.currentThread().setContextClassLoader(ClassLoader.getSystemClassLoader());
        recorder.recording = true;
    }

    static void checks(Recorder sm) throws Exception {
        System.out.println("checks");
        sm.checkCreateClassLoader();
        try {
            sm.checkExit(0);
        } catch (SecurityException e) {
            System.out.println("  SecurityException: " + e.getMessage());
        }
        sm.checkExec("/bin/true");
        sm.checkExec("true");
        sm.checkLink("zip");
        sm.checkRead(java.io.FileDescriptor.in);
        sm.checkRead("/etc/hosts");
        sm.checkRead("/etc/hosts", AccessControllerContext());
        sm.checkWrite(java.io.FileDescriptor.out);
        sm.checkWrite("/tmp/out");
        sm.checkDelete("/tmp/out");
        sm.checkConnect("example.com", 80);
        sm.checkConnect("example.com", -1);
        sm.checkConnect("::1", 8080);
        sm.checkListen(0);
        sm.checkListen(8080);
        sm.checkAccept("10.0.0.1", 2000);
        sm.checkMulticast(InetAddress.getByName("224.0.0.1"));
        sm.checkPropertiesAccess();
        sm.checkPropertyAccess("os.name");
        System.out.println("top-level window " + sm.checkTopLevelWindow(new Object()));
        try {
            sm.checkSystemClipboardAccess();
        } catch (SecurityException e) {
            System.out.println("  clipboard SecurityException");
        }
        sm.checkPrintJobAccess();
        sm.checkPackageAccess("java.lang");
        sm.checkPackageDefinition("java.lang");
        sm.checkSetFactory();
        sm.checkMemberAccess(String.class, java.lang.reflect.Member.PUBLIC);
        sm.checkMemberAccess(String.class, java.lang.reflect.Member.DECLARED);
        sm.checkSecurityAccess("getPolicy");
        sm.checkAccess(new Thread("plain"));
        Object[] nulls = {"checkAccess", "checkPropertyAccess", "checkConnect", "checkLink"};
        for (Object what : nulls) {
            try {
                if (what.equals("checkAccess")) {
                    sm.checkAccess((Thread) null);
                } else if (what.equals("checkPropertyAccess")) {
                    sm.checkPropertyAccess(null);
                } else if (what.equals("checkConnect")) {
                    sm.checkConnect(null, 1);
                } else {
                    sm.checkLink(null);
                }
            } catch (NullPointerException e) {
                System.out.println(what + "(null) NullPointerException");
            }
        }
    }

    static Object AccessControllerContext() {
        return java.security.AccessController.getContext();
    }
}
