/*
 * The permissions java.lang's own operations ask an installed security manager for, kept
 * apart from the classes the VM loads at start-up: callers come here only when a manager is
 * installed.
 */
package java.lang;

final class SecurityChecks {
    private SecurityChecks() {
    }

    static void setSecurityManager(SecurityManager security) {
        security.checkPermission(new RuntimePermission("setSecurityManager"));
    }

    static void setIO(SecurityManager security) {
        security.checkPermission(new RuntimePermission("setIO"));
    }

    static void writeProperty(SecurityManager security, String key) {
        security.checkPermission(new java.util.PropertyPermission(key, "write"));
    }

    static void getenv(SecurityManager security, String name) {
        security.checkPermission(new RuntimePermission("getenv." + name));
    }

    static void setDefaultUncaughtExceptionHandler(SecurityManager security) {
        security.checkPermission(new RuntimePermission("setDefaultUncaughtExceptionHandler"));
    }

    static void setContextClassLoader(SecurityManager security) {
        security.checkPermission(new RuntimePermission("setContextClassLoader"));
    }

    static void getAllStackTraces(SecurityManager security) {
        security.checkPermission(new RuntimePermission("getStackTrace"));
        security.checkPermission(new RuntimePermission("modifyThreadGroup"));
    }
}
