// AccessController.doPrivileged in its four forms: results, and how the action's exceptions
// arrive.
import java.io.IOException;
import java.security.AccessControlContext;
import java.security.AccessController;
import java.security.PrivilegedAction;
import java.security.PrivilegedActionException;
import java.security.PrivilegedExceptionAction;

public class ReflectPrivileged {
    static class Failing implements PrivilegedExceptionAction<String> {
        final Exception checked;
        final RuntimeException unchecked;
        final Error error;

        Failing(Exception checked, RuntimeException unchecked, Error error) {
            this.checked = checked;
            this.unchecked = unchecked;
            this.error = error;
        }

        public String run() throws Exception {
            if (checked != null) {
                throw checked;
            }
            if (unchecked != null) {
                throw unchecked;
            }
            if (error != null) {
                throw error;
            }
            return "fine";
        }
    }

    static void runExceptionAction(String what, Failing action, AccessControlContext context) {
        try {
            Object result = context == null ? AccessController.doPrivileged(action)
                    : AccessController.doPrivileged(action, context);
            System.out.println(what + ": " + result);
        } catch (PrivilegedActionException e) {
            System.out.println(what + ": PrivilegedActionException holding " + e.getException().getClass().getName()
                    + " " + e.getException().getMessage() + " same " + (e.getException() == action.checked));
        } catch (RuntimeException e) {
            System.out.println(what + ": unchanged " + e.getClass().getName() + " " + (e == action.unchecked));
        } catch (Error e) {
            System.out.println(what + ": unchanged " + e.getClass().getName() + " " + (e == action.error));
        }
    }

    public static void main(String[] args) {
        AccessControlContext context = new AccessControlContext(new java.security.ProtectionDomain[0]);
        String plain = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return "plain";
            }
        });
        String withContext = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return "with context";
            }
        }, context);
        System.out.println(plain + ", " + withContext);
        Object nothing = AccessController.doPrivileged(new PrivilegedAction<Object>() {
            public Object run() {
                return null;
            }
        });
        System.out.println("null result: " + nothing);
        try {
            AccessController.doPrivileged(new PrivilegedAction<Object>() {
                public Object run() {
                    throw new IllegalStateException("from action");
                }
            });
        } catch (IllegalStateException e) {
            System.out.println("action's RuntimeException: " + e.getMessage());
        }
        try {
            AccessController.doPrivileged((PrivilegedAction<Object>) null);
        } catch (NullPointerException e) {
            System.out.println("null action: NullPointerException");
        }
        for (int i = 0; i < 2; i++) {
            AccessControlContext c = i == 0 ? null : context;
            String form = i == 0 ? "exception action" : "exception action with context";
            runExceptionAction(form + ", fine", new Failing(null, null, null), c);
            runExceptionAction(form + ", IOException", new Failing(new IOException("disk"), null, null), c);
            runExceptionAction(form + ", RuntimeException",
                    new Failing(null, new IllegalArgumentException("bad"), null), c);
            runExceptionAction(form + ", Error", new Failing(null, null, new InternalError("wrong")), c);
        }
        // Nested privileged calls unwind their frames in order.
        String nested = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return AccessController.doPrivileged(new PrivilegedAction<String>() {
                    public String run() {
                        return "inner";
                    }
                }) + " in outer";
            }
        });
        System.out.println("nested: " + nested);
    }
}
