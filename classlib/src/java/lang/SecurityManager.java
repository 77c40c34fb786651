/*
 * The security policy of a program: each check builds the permission an operation needs and
 * asks checkPermission, which the access controller answers from the protection domains on
 * the stack. Subclasses override the checks. Stack inspection gives the classes of the current
 * thread's Java frames, innermost first; the frames of the natives below are never counted.
 */
package java.lang;

import java.io.FileDescriptor;
import java.io.FilePermission;
import java.net.InetAddress;
import java.net.SocketPermission;
import java.security.AccessControlContext;
import java.security.AccessController;
import java.security.AllPermission;
import java.security.Permission;
import java.security.SecurityPermission;
import java.util.PropertyPermission;

public class SecurityManager {
    /** @deprecated not maintained: checks are not counted */
    protected boolean inCheck;

    /** SecurityException when a security manager in force refuses to let another be made. */
    public SecurityManager() {
        SecurityManager current = System.getSecurityManager();
        if (current != null) {
            current.checkPermission(new RuntimePermission("createSecurityManager"));
        }
    }

    /** @deprecated always false: checks are not counted */
    public boolean getInCheck() {
        return inCheck;
    }

    /** The classes of the calling thread's Java frames; the first is the caller's. */
    protected native Class[] getClassContext();

    /** @deprecated the class of the innermost frame whose class has a class loader, or null */
    protected Class<?> currentLoadedClass() {
        return getClassLoadedClass();
    }

    /** @deprecated the class loader of currentLoadedClass, or null */
    protected ClassLoader currentClassLoader() {
        Class<?> loaded = getClassLoadedClass();
        return loaded != null ? loaded.getClassLoader() : null;
    }

    /** @deprecated the depth of the innermost frame of the named class (0 the caller's), or -1 */
    protected native int classDepth(String name);

    /** @deprecated the depth of the innermost frame whose class has a class loader, or -1 */
    protected native int classLoaderDepth();

    /** @deprecated */
    protected boolean inClass(String name) {
        return classDepth(name) >= 0;
    }

    /** @deprecated */
    protected boolean inClassLoader() {
        return currentClassLoader() != null;
    }

    private native Class<?> getClassLoadedClass();

    /** The context checkPermission(Permission, Object) takes: the caller's access control context. */
    public Object getSecurityContext() {
        return AccessController.getContext();
    }

    public void checkPermission(Permission perm) {
        AccessController.checkPermission(perm);
    }

    /** SecurityException when context is not an AccessControlContext or refuses the permission. */
    public void checkPermission(Permission perm, Object context) {
        if (!(context instanceof AccessControlContext)) {
            throw new SecurityException();
        }
        ((AccessControlContext) context).checkPermission(perm);
    }

    public void checkCreateClassLoader() {
        checkPermission(new RuntimePermission("createClassLoader"));
    }

    /** Only threads of the system group (the root) are protected. */
    public void checkAccess(Thread t) {
        if (t == null) {
            throw new NullPointerException("thread can't be null");
        }
        if (t.getThreadGroup() == ThreadGroup.system) {
            checkPermission(new RuntimePermission("modifyThread"));
        }
    }

    /** Only the system group (the root) is protected. */
    public void checkAccess(ThreadGroup g) {
        if (g == null) {
            throw new NullPointerException("thread group can't be null");
        }
        if (g == ThreadGroup.system) {
            checkPermission(new RuntimePermission("modifyThreadGroup"));
        }
    }

    public void checkExit(int status) {
        checkPermission(new RuntimePermission("exitVM." + status));
    }

    /** An absolute command needs its own execute permission, any other that of every file. */
    public void checkExec(String cmd) {
        if (cmd == null) {
            throw new NullPointerException();
        }
        checkPermission(new FilePermission(new java.io.File(cmd).isAbsolute() ? cmd : "<<ALL FILES>>", "execute"));
    }

    public void checkLink(String lib) {
        if (lib == null) {
            throw new NullPointerException("library can't be null");
        }
        checkPermission(new RuntimePermission("loadLibrary." + lib));
    }

    public void checkRead(FileDescriptor fd) {
        if (fd == null) {
            throw new NullPointerException("file descriptor can't be null");
        }
        checkPermission(new RuntimePermission("readFileDescriptor"));
    }

    public void checkRead(String file) {
        checkPermission(new FilePermission(file, "read"));
    }

    public void checkRead(String file, Object context) {
        checkPermission(new FilePermission(file, "read"), context);
    }

    public void checkWrite(FileDescriptor fd) {
        if (fd == null) {
            throw new NullPointerException("file descriptor can't be null");
        }
        checkPermission(new RuntimePermission("writeFileDescriptor"));
    }

    public void checkWrite(String file) {
        checkPermission(new FilePermission(file, "write"));
    }

    public void checkDelete(String file) {
        checkPermission(new FilePermission(file, "delete"));
    }

    /** Port -1 only resolves the host's name. */
    public void checkConnect(String host, int port) {
        checkPermission(connectPermission(host, port));
    }

    public void checkConnect(String host, int port, Object context) {
        checkPermission(connectPermission(host, port), context);
    }

    private static Permission connectPermission(String host, int port) {
        if (host == null) {
            throw new NullPointerException("host can't be null");
        }
        host = bracketed(host);
        return port == -1 ? new SocketPermission(host, "resolve") : new SocketPermission(host + ":" + port, "connect");
    }

    // An IPv6 literal with a port needs brackets.
    private static String bracketed(String host) {
        return !host.startsWith("[") && host.indexOf(':') >= 0 ? "[" + host + "]" : host;
    }

    /** Port 0 stands for any port the system picks (1024 and above). */
    public void checkListen(int port) {
        checkPermission(new SocketPermission(port == 0 ? "localhost:1024-" : "localhost:" + port, "listen"));
    }

    public void checkAccept(String host, int port) {
        if (host == null) {
            throw new NullPointerException("host can't be null");
        }
        checkPermission(new SocketPermission(bracketed(host) + ":" + port, "accept"));
    }

    public void checkMulticast(InetAddress maddr) {
        checkPermission(new SocketPermission(bracketed(maddr.getHostAddress()), "accept,connect"));
    }

    /** @deprecated the time-to-live plays no part */
    public void checkMulticast(InetAddress maddr, byte ttl) {
        checkMulticast(maddr);
    }

    public void checkPropertiesAccess() {
        checkPermission(new PropertyPermission("*", "read,write"));
    }

    public void checkPropertyAccess(String key) {
        if (key == null) {
            throw new NullPointerException("key can't be null");
        }
        if (key.length() == 0) {
            throw new IllegalArgumentException("key can't be empty");
        }
        checkPermission(new PropertyPermission(key, "read"));
    }

    /**
     * Whether a window may be shown without a warning. There is no window system here: the
     * answer is whether every permission is held.
     */
    public boolean checkTopLevelWindow(Object window) {
        if (window == null) {
            throw new NullPointerException("window can't be null");
        }
        try {
            checkPermission(new AllPermission());
            return true;
        } catch (SecurityException refused) {
            return false;
        }
    }

    public void checkPrintJobAccess() {
        checkPermission(new RuntimePermission("queuePrintJob"));
    }

    /** There is no window system here: allowed only when every permission is held. */
    public void checkSystemClipboardAccess() {
        checkPermission(new AllPermission());
    }

    /** There is no window system here: allowed only when every permission is held. */
    public void checkAwtEventQueueAccess() {
        checkPermission(new AllPermission());
    }

    /** No package is listed as restricted here, so every package may be accessed. */
    public void checkPackageAccess(String pkg) {
        if (pkg == null) {
            throw new NullPointerException("package name can't be null");
        }
    }

    /** No package is listed as restricted here, so classes may be defined in every package. */
    public void checkPackageDefinition(String pkg) {
        if (pkg == null) {
            throw new NullPointerException("package name can't be null");
        }
    }

    public void checkSetFactory() {
        checkPermission(new RuntimePermission("setFactory"));
    }

    /** Public members are open to all; declared ones need "accessDeclaredMembers". */
    public void checkMemberAccess(Class<?> clazz, int which) {
        if (clazz == null) {
            throw new NullPointerException("class can't be null");
        }
        if (which != java.lang.reflect.Member.PUBLIC) {
            checkPermission(new RuntimePermission("accessDeclaredMembers"));
        }
    }

    public void checkSecurityAccess(String target) {
        checkPermission(new SecurityPermission(target));
    }

    /** The group new threads are created in: the current thread's. */
    public ThreadGroup getThreadGroup() {
        return Thread.currentThread().getThreadGroup();
    }
}
