// expected: vm
// The SecurityPermission checks of java.security's classes under an installed security manager
// (Java SE 6 API: Permission.checkGuard asks the manager; Policy.getPolicy and setPolicy ask
// "getPolicy" and "setPolicy", getInstance "createPolicy.<type>"; AccessControlContext asks
// "createAccessControlContext" and "getDomainCombiner"; Identity and Signer ask their own).
// The host's Java 17 warns on stderr when a manager is installed and no longer consults one
// for these, so the expected output is this VM's.
import java.security.AccessControlContext;
import java.security.DomainCombiner;
import java.security.GuardedObject;
import java.security.Identity;
import java.security.KeyManagementException;
import java.security.NoSuchAlgorithmException;
import java.security.Permission;
import java.security.Policy;
import java.security.ProtectionDomain;
import java.security.Signer;

@SuppressWarnings("deprecation")
public class ApiGuards {
    /**
     * Records the security permissions and guard checks it is asked for (not the class library's
     * own incidental checks) and refuses "setPolicy" and names that start with "deny".
     */
    static class Recorder extends SecurityManager {
        boolean recording;

        public void checkPermission(Permission perm) {
            if (!recording || !(perm instanceof java.security.SecurityPermission || perm.getName().startsWith("deny")
                    || perm.getName().equals("allowed"))) {
                return;
            }
            System.out.println("  asked " + perm);
            if (perm.getName().startsWith("deny") || perm.getName().equals("setPolicy")) {
                throw new SecurityException("refused " + perm.getName());
            }
        }
    }

    interface Step {
        Object run() throws Exception;
    }

    static void step(String what, Step s) {
        System.out.println(what);
        try {
            Object r = s.run();
            System.out.println("  -> " + (r == null ? "done" : r instanceof String ? r : r.getClass().getName()));
        } catch (Exception e) {
            System.out.println("  -> " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static class Person extends Identity {
        Person(String name) {
            super(name);
        }
    }

    static class Seal extends Signer {
        Seal(String name) {
            super(name);
        }
    }

    public static void main(String[] args) throws Exception {
        Recorder recorder = new Recorder();
        System.setSecurityManager(recorder);
        recorder.recording = true;
        step("guarded by an allowed permission", new Step() {
            public Object run() {
                return new GuardedObject("text", new RuntimePermission("allowed")).getObject();
            }
        });
        step("guarded by a refused permission", new Step() {
            public Object run() {
                return new GuardedObject("text", new RuntimePermission("deny.read")).getObject();
            }
        });
        step("getPolicy", new Step() {
            public Object run() {
                return Policy.getPolicy() != null ? "a policy" : null;
            }
        });
        step("setPolicy", new Step() {
            public Object run() {
                Policy.setPolicy(null);
                return null;
            }
        });
        step("getInstance", new Step() {
            public Object run() throws NoSuchAlgorithmException {
                return Policy.getInstance("NoSuchType", null);
            }
        });
        final AccessControlContext base = new AccessControlContext(new ProtectionDomain[0]);
        step("combining context", new Step() {
            public Object run() {
                AccessControlContext c = new AccessControlContext(base, new DomainCombiner() {
                    public ProtectionDomain[] combine(ProtectionDomain[] a, ProtectionDomain[] b) {
                        return a;
                    }
                });
                return c.getDomainCombiner() != null ? "a combiner" : null;
            }
        });
        final Person person = new Person("alice");
        step("identity", new Step() {
            public Object run() throws KeyManagementException {
                person.setInfo("info");
                person.setPublicKey(null);
                return person.toString();
            }
        });
        final Seal seal = new Seal("seal");
        step("signer", new Step() {
            public Object run() {
                return seal.getPrivateKey();
            }
        });
        recorder.recording = false;
        System.setSecurityManager(null);
        System.out.println("removed " + System.getSecurityManager());
    }
}
