// SecureClassLoader's domains per code source, Policy objects of a provider's type through
// getInstance, and AuthProvider logging a Subject in through a callback handler.
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.URI;
import java.net.URL;
import java.security.AuthProvider;
import java.security.CodeSource;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Permission;
import java.security.PermissionCollection;
import java.security.Permissions;
import java.security.Policy;
import java.security.PolicySpi;
import java.security.Principal;
import java.security.ProtectionDomain;
import java.security.Provider;
import java.security.SecureClassLoader;
import java.security.URIParameter;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.Iterator;
import java.util.List;
import java.util.Set;
import javax.security.auth.Subject;
import javax.security.auth.callback.Callback;
import javax.security.auth.callback.CallbackHandler;
import javax.security.auth.callback.NameCallback;
import javax.security.auth.callback.PasswordCallback;
import javax.security.auth.callback.UnsupportedCallbackException;
import javax.security.auth.login.LoginException;

public class ApiLoaders {
    public static class Payload {
        public String toString() {
            return "payload";
        }
    }

    public static class Other {
    }

    static class Loader extends SecureClassLoader {
        final List<String> asked = new ArrayList<String>();

        Loader() {
            super(ApiLoaders.class.getClassLoader());
        }

        protected PermissionCollection getPermissions(CodeSource cs) {
            asked.add(cs.getLocation().toString());
            PermissionCollection p = super.getPermissions(cs);
            p.add(new RuntimePermission("granted." + cs.getLocation().getPath()));
            return p;
        }

        Class<?> define(String name, CodeSource cs) throws IOException {
            InputStream in = ApiLoaders.class.getResourceAsStream(name.replace('.', '/') + ".class");
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            byte[] buf = new byte[1024];
            int n;
            while ((n = in.read(buf)) > 0) {
                out.write(buf, 0, n);
            }
            in.close();
            byte[] b = out.toByteArray();
            return defineClass(name, b, 0, b.length, cs);
        }
    }

    static void loaders() throws Exception {
        Loader loader = new Loader();
        CodeSource cs = new CodeSource(new URL("file:/opt/payload/"), (java.security.cert.Certificate[]) null);
        Class<?> payload = loader.define("ApiLoaders$Payload", cs);
        Class<?> other = loader.define("ApiLoaders$Other",
                new CodeSource(new URL("file:/opt/payload/"), (java.security.cert.Certificate[]) null));
        ProtectionDomain d = payload.getProtectionDomain();
        System.out.println("defined " + payload.getName() + " by its loader " + (payload.getClassLoader() == loader)
                + ", not the application's " + (payload != Payload.class) + ", made " + payload.newInstance());
        System.out.println("domain: code source " + d.getCodeSource() + ", loader " + (d.getClassLoader() == loader)
                + ", principals " + d.getPrincipals().length + ", one domain per code source "
                + (other.getProtectionDomain() == d) + ", permissions asked " + loader.asked);
        System.out.println("granted " + d.implies(new RuntimePermission("granted./opt/payload/")) + ", other "
                + d.implies(new RuntimePermission("quirn.other")) + ", read-only " + d.getPermissions().isReadOnly());
    }

    public static class FixedPolicy extends PolicySpi {
        final Policy.Parameters params;

        public FixedPolicy(Policy.Parameters params) {
            if (params != null && !(params instanceof URIParameter)) {
                throw new IllegalArgumentException("URIParameter only");
            }
            this.params = params;
        }

        protected boolean engineImplies(ProtectionDomain domain, Permission permission) {
            return permission.getName().startsWith("fixed.");
        }

        protected PermissionCollection engineGetPermissions(CodeSource cs) {
            Permissions p = new Permissions();
            p.add(new RuntimePermission("fixed.*"));
            return p;
        }
    }

    static class TestProvider extends Provider {
        TestProvider() {
            super("ApiTest", 1.0, "policies for a test");
            put("Policy.Fixed", "ApiLoaders$FixedPolicy");
            put("Policy.Broken", "ApiLoaders$NoSuchClass");
        }
    }

    static void policies() throws Exception {
        Provider provider = new TestProvider();
        URIParameter where = new URIParameter(new URI("file:/etc/fixed.policy"));
        Policy p = Policy.getInstance("Fixed", where, provider);
        System.out.println("policy: type " + p.getType() + ", provider " + p.getProvider().getName() + ", parameters "
                + (p.getParameters() == where));
        ProtectionDomain d = new ProtectionDomain(null, null);
        System.out.println("implies fixed.a " + p.implies(d, new RuntimePermission("fixed.a")) + ", other "
                + p.implies(d, new RuntimePermission("other")) + ", for code "
                + p.getPermissions((CodeSource) null).implies(new RuntimePermission("fixed.b"))
                + ", for a domain unsupported " + (p.getPermissions(d) == Policy.UNSUPPORTED_EMPTY_COLLECTION));
        p.refresh();
        System.out.println("without parameters: " + Policy.getInstance("Fixed", null, provider).getParameters());
        try {
            Policy.getInstance("Fixed", new Policy.Parameters() {
            }, provider);
        } catch (IllegalArgumentException e) {
            System.out.println("refused parameters: " + e.getMessage());
        }
        try {
            Policy.getInstance("Unknown", null, provider);
        } catch (NoSuchAlgorithmException e) {
            System.out.println("unknown type: NoSuchAlgorithmException");
        }
        try {
            Policy.getInstance("Broken", null, provider);
        } catch (NoSuchAlgorithmException e) {
            System.out.println("missing class: NoSuchAlgorithmException");
        }
        try {
            Policy.getInstance("Fixed", null, "NoSuchProvider");
        } catch (NoSuchProviderException e) {
            System.out.println("unknown provider: NoSuchProviderException");
        }
        try {
            Policy.getInstance("Fixed", null, (Provider) null);
        } catch (IllegalArgumentException e) {
            System.out.println("null provider: IllegalArgumentException");
        }
    }

    static class Named implements Principal {
        final String name;

        Named(String name) {
            this.name = name;
        }

        public String getName() {
            return name;
        }

        public boolean equals(Object o) {
            return o instanceof Named && ((Named) o).name.equals(name);
        }

        public int hashCode() {
            return name.hashCode();
        }

        public String toString() {
            return "Named[" + name + "]";
        }
    }

    static class Token extends AuthProvider {
        CallbackHandler fallback;
        Subject current;

        Token() {
            super("Token", 2.5, "a token that needs a PIN");
        }

        public void login(Subject subject, CallbackHandler handler) throws LoginException {
            CallbackHandler h = handler != null ? handler : fallback;
            if (h == null) {
                throw new LoginException("no handler");
            }
            NameCallback name = new NameCallback("User: ");
            PasswordCallback pin = new PasswordCallback("PIN: ", false);
            try {
                h.handle(new Callback[] {name, pin});
            } catch (IOException e) {
                throw new LoginException(e.toString());
            } catch (UnsupportedCallbackException e) {
                throw new LoginException("unsupported " + e.getCallback().getClass().getSimpleName());
            }
            if (!"1234".equals(new String(pin.getPassword()))) {
                throw new LoginException("wrong PIN");
            }
            subject.getPrincipals().add(new Named(name.getName()));
            subject.getPrivateCredentials().add("pin-session");
            current = subject;
        }

        public void logout() {
            current = null;
        }

        public void setCallbackHandler(CallbackHandler handler) {
            fallback = handler;
        }
    }

    static CallbackHandler answering(final String user, final String pin) {
        return new CallbackHandler() {
            public void handle(Callback[] callbacks) throws UnsupportedCallbackException {
                for (Callback c : callbacks) {
                    if (c instanceof NameCallback) {
                        ((NameCallback) c).setName(user);
                    } else if (c instanceof PasswordCallback) {
                        ((PasswordCallback) c).setPassword(pin.toCharArray());
                    } else {
                        throw new UnsupportedCallbackException(c);
                    }
                }
            }
        };
    }

    static List<String> sorted(Set<?> set) {
        List<String> names = new ArrayList<String>();
        for (Iterator<?> i = set.iterator(); i.hasNext();) {
            names.add(String.valueOf(i.next()));
        }
        Collections.sort(names);
        return names;
    }

    static void auth() throws Exception {
        Token token = new Token();
        System.out.println("auth provider: " + token.getName() + " " + token.getVersion() + " " + token.getInfo());
        Subject subject = new Subject();
        try {
            token.login(subject, null);
        } catch (LoginException e) {
            System.out.println("no handler: " + e.getMessage());
        }
        token.setCallbackHandler(answering("alice", "0000"));
        try {
            token.login(subject, null);
        } catch (LoginException e) {
            System.out.println("fallback handler: " + e.getMessage() + ", a GeneralSecurityException "
                    + (e instanceof java.security.GeneralSecurityException));
        }
        token.login(subject, answering("alice", "1234"));
        System.out.println("logged in: " + (token.current == subject) + ", principals " + sorted(subject.getPrincipals())
                + ", private credentials " + sorted(subject.getPrivateCredentials()) + ", public "
                + subject.getPublicCredentials().size());
        token.logout();
        System.out.println("logged out: " + token.current);

        subject.getPrincipals().add(new Named("bob"));
        subject.getPublicCredentials().add("cert");
        subject.getPublicCredentials().add(Integer.valueOf(7));
        System.out.println("by class: " + sorted(subject.getPrincipals(Named.class)) + ", strings "
                + sorted(subject.getPublicCredentials(String.class)) + ", integers "
                + sorted(subject.getPublicCredentials(Integer.class)) + ", private strings "
                + sorted(subject.getPrivateCredentials(String.class)));
        Set<Named> copy = subject.getPrincipals(Named.class);
        copy.clear();
        System.out.println("class set is a copy: " + subject.getPrincipals().size() + ", duplicate added "
                + subject.getPrincipals().add(new Named("bob")));
        try {
            ((Set) subject.getPrincipals()).add("not a principal");
        } catch (SecurityException e) {
            System.out.println("non-principal: SecurityException");
        }
        try {
            subject.getPrincipals().add(null);
        } catch (NullPointerException e) {
            System.out.println("null principal: NullPointerException");
        }
        Iterator<Principal> it = subject.getPrincipals().iterator();
        it.next();
        it.remove();
        System.out.println("removed through the iterator: " + subject.getPrincipals().size());
        Set<Principal> principals = new HashSet<Principal>();
        principals.add(new Named("carol"));
        Subject fixed = new Subject(true, principals, new HashSet<Object>(), Collections.singleton("secret"));
        principals.clear();
        System.out.println("read-only subject: " + fixed.isReadOnly() + ", principals " + sorted(fixed.getPrincipals())
                + ", private " + sorted(fixed.getPrivateCredentials()));
        try {
            fixed.getPrincipals().add(new Named("dave"));
        } catch (IllegalStateException e) {
            System.out.println("add to read-only: IllegalStateException");
        }
        try {
            fixed.getPrivateCredentials().clear();
        } catch (IllegalStateException e) {
            System.out.println("clear read-only: IllegalStateException");
        }
        subject.setReadOnly();
        System.out.println("set read-only: " + subject.isReadOnly());
        try {
            new Subject(false, null, new HashSet<Object>(), new HashSet<Object>());
        } catch (NullPointerException e) {
            System.out.println("null principal set: NullPointerException");
        }
        Subject a = new Subject(false, Collections.singleton(new Named("x")), Collections.singleton("p"),
                Collections.emptySet());
        Subject b = new Subject(true, Collections.singleton(new Named("x")), Collections.singleton("p"),
                Collections.emptySet());
        System.out.println("equal subjects: " + a.equals(b) + " " + (a.hashCode() == b.hashCode()) + ", unequal "
                + a.equals(new Subject()));
    }

    public static void main(String[] args) throws Exception {
        loaders();
        policies();
        auth();
    }
}
