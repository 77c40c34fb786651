// A plugin sandbox as a host program builds one: a Policy that grants nothing to the plugin
// directory's code source, the plugin loaded from there by a URLClassLoader, a SecurityManager
// installed. Every check the plugin reaches must be decided by the domains on the stack: the
// plugin's own frames, the caller of a privileged action, the context a thread inherits from
// its creator, and a context the plugin hands out.
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.FilePermission;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.security.AccessControlContext;
import java.security.AccessControlException;
import java.security.AccessController;
import java.security.CodeSource;
import java.security.Permission;
import java.security.Policy;
import java.security.PrivilegedAction;
import java.security.ProtectionDomain;
import java.util.concurrent.Callable;

public class Sandbox {
    static final Permission SECRET = new RuntimePermission("plugin.secret");

    /** Everything to code from a location outside the plugin directory; nothing to other code. */
    static final class HostPolicy extends Policy {
        private final String untrusted;

        HostPolicy(String untrusted) {
            this.untrusted = untrusted;
        }

        public boolean implies(ProtectionDomain domain, Permission permission) {
            CodeSource source = domain.getCodeSource();
            URL location = source == null ? null : source.getLocation();
            return location != null && !location.toString().startsWith(untrusted);
        }
    }

    /** Trusted code on the class path: checks the permission, optionally as a privileged action. */
    static final class Check implements PrivilegedAction<Object>, Callable<Object> {
        private final boolean privileged;

        Check(boolean privileged) {
            this.privileged = privileged;
        }

        public Object run() {
            AccessController.checkPermission(SECRET);
            return "checked";
        }

        public Object call() {
            return privileged ? AccessController.doPrivileged(this) : run();
        }
    }

    /** Trusted code that reads a property, optionally as a privileged action. */
    static final class ReadHome implements PrivilegedAction<Object>, Callable<Object> {
        private final boolean privileged;

        ReadHome(boolean privileged) {
            this.privileged = privileged;
        }

        public Object run() {
            return System.getProperty("user.home") != null ? "read" : "no value";
        }

        public Object call() {
            return privileged ? AccessController.doPrivileged(this) : run();
        }
    }

    /** A thread's trusted body: the check, made as it is or privileged, or on one more thread. */
    static final class Body implements Runnable {
        private final String how;
        volatile String outcome = "not run";

        Body(String how) {
            this.how = how;
        }

        public void run() {
            try {
                if (how.equals("check")) {
                    AccessController.checkPermission(SECRET);
                } else if (how.equals("privileged")) {
                    new Check(true).call();
                } else if (how.equals("child")) {
                    outcome = spawn(new Body("check"));
                    return;
                } else if (how.equals("privileged child")) {
                    outcome = AccessController.doPrivileged(new PrivilegedAction<String>() {
                        public String run() {
                            return spawn(new Body("check"));
                        }
                    });
                    return;
                }
                outcome = "allowed";
            } catch (AccessControlException e) {
                outcome = e.getMessage();
            }
        }

        static String spawn(Body body) {
            Thread t = new Thread(body);
            t.start();
            try {
                t.join();
            } catch (InterruptedException e) {
                return "interrupted";
            }
            return body.outcome;
        }
    }

    /** Defines the plugin's classes without a protection domain: they get the loader's default one. */
    static final class BareLoader extends ClassLoader {
        private final File directory;

        BareLoader(File directory) {
            this.directory = directory;
        }

        protected Class<?> findClass(String name) throws ClassNotFoundException {
            try {
                FileInputStream in = new FileInputStream(new File(directory, name + ".class"));
                ByteArrayOutputStream bytes = new ByteArrayOutputStream();
                byte[] chunk = new byte[4096];
                for (int n; (n = in.read(chunk)) > 0;) {
                    bytes.write(chunk, 0, n);
                }
                in.close();
                return defineClass(name, bytes.toByteArray(), 0, bytes.size());
            } catch (IOException e) {
                throw new ClassNotFoundException(name, e);
            }
        }
    }

    static Class<?> plugin;

    public static void main(String[] args) throws Exception {
        File directory = new File(System.getenv("QUIRN_TEST_BIN") + "/java_tests/security-fixtures/plugin/");
        URL location = directory.toURI().toURL();
        Policy.setPolicy(new HostPolicy(location.toString()));
        URLClassLoader loader = new URLClassLoader(new URL[] {location});
        plugin = loader.loadClass("SandboxPlugin");
        ProtectionDomain domain = plugin.getProtectionDomain();
        System.out.println("loaded by its loader " + (plugin.getClassLoader() == loader));
        System.out.println("code source is its directory " + location.equals(domain.getCodeSource().getLocation()));
        System.out.println("domain loader " + (domain.getClassLoader() == loader));
        Permission readOwn = new FilePermission(new File(directory, "SandboxPlugin.class").getPath(), "read");
        System.out.println("domain implies: secret " + domain.implies(SECRET) + ", reading its directory "
                + domain.implies(readOwn));
        BareLoader bare = new BareLoader(directory);
        Class<?> bareClass = bare.loadClass("SandboxPlugin");
        ProtectionDomain bareDomain = bareClass.getProtectionDomain();
        System.out.println("defined without a domain: location " + bareDomain.getCodeSource().getLocation()
                + ", loader " + (bareDomain.getClassLoader() == bare) + ", shared by its other classes "
                + (bareDomain == bare.loadClass("SandboxPlugin$1").getProtectionDomain()));
        System.setSecurityManager(new SecurityManager());

        attempt("check", "check");
        Class<?> loaded = plugin;
        plugin = bareClass;
        attempt("check from the class without a domain", "check");
        plugin = loaded;
        attempt("user.home", "home");
        attempt("own action privileged", "ownPrivileged");
        attempt("trusted action privileged by the plugin", "privileged", new Check(false));
        attempt("trusted check called by the plugin", "call", new Check(false));
        attempt("trusted privileged check called by the plugin", "call", new Check(true));
        attempt("trusted read of user.home called by the plugin", "call", new ReadHome(false));
        attempt("trusted privileged read of user.home", "call", new ReadHome(true));

        String[] bodies = {"check", "privileged", "child", "privileged child"};
        for (String how : bodies) {
            Body body = new Body(how);
            invoke("thread", body);
            System.out.println("plugin's thread, trusted " + how + ": " + body.outcome);
        }
        System.out.println("host's thread, trusted check: " + Body.spawn(new Body("check")));

        AccessControlContext context = (AccessControlContext) invoke("context");
        try {
            context.checkPermission(SECRET);
            System.out.println("plugin's context: allowed");
        } catch (AccessControlException e) {
            System.out.println("plugin's context: " + e.getMessage());
        }
        try {
            AccessController.doPrivileged(new Check(false), context);
            System.out.println("host's action privileged with the plugin's context: allowed");
        } catch (AccessControlException e) {
            System.out.println("host's action privileged with the plugin's context: " + e.getMessage());
        }
        AccessController.getContext().checkPermission(SECRET);
        System.out.println("host's context: allowed");
        System.setSecurityManager(null);
        System.out.println("manager removed " + (System.getSecurityManager() == null));
    }

    static Object invoke(String name, Object... arguments) throws Exception {
        for (Method m : plugin.getMethods()) {
            if (m.getName().equals(name)) {
                try {
                    return m.invoke(null, arguments);
                } catch (InvocationTargetException e) {
                    if (e.getCause() instanceof Exception) {
                        throw (Exception) e.getCause();
                    }
                    throw (Error) e.getCause();
                }
            }
        }
        throw new NoSuchMethodException(name);
    }

    static void attempt(String what, String name, Object... arguments) throws Exception {
        try {
            Object result = invoke(name, arguments);
            System.out.println(what + ": allowed" + (result instanceof String && !name.equals("home") ? " " + result : ""));
        } catch (AccessControlException e) {
            System.out.println(what + ": " + e.getMessage());
        }
    }
}
