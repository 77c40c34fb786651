/*
 * Java threads. A Thread reaches its VM record through `nativeThread` (0 before start and
 * after the end); the VM reads and writes the fields below by name, runs init, end,
 * handleUncaughtException and createStateObject non-virtually, and makes the "main" thread
 * with the (ThreadGroup, String) constructor after setting priority, nativeThread and ismain.
 */
package java.lang;

import java.security.AccessControlContext;
import norq.lang.ThreadInterruptListener;

public class Thread implements Runnable {
    public static final int MIN_PRIORITY = 1;
    public static final int NORM_PRIORITY = 5;
    public static final int MAX_PRIORITY = 10;

    private String name;
    private ThreadGroup group;
    private int priority;
    private boolean dead;
    private boolean stopping;
    private boolean daemon;
    private Runnable target;
    private Object sleeper;
    private Object parker;
    volatile Object parkBlocker;
    private boolean ismain;
    private boolean issystem;
    private int nativeThread;
    private AccessControlContext inheritedAccessControlContext;
    private long stackSize;
    private ThreadInterruptListener interruptListener;
    private UncaughtExceptionHandler uncaughtExceptionHandler;
    /** Valid once contextClassLoaderSet: until a loader is set the system class loader is the answer. */
    private ClassLoader contextClassLoader;
    private boolean contextClassLoaderSet;
    /** The inheritable thread locals that have held a value for this thread; the thread's own. */
    private InheritableThreadLocal<?>[] inheritables;
    private int inheritableCount;
    /** Fixed by init, positive and never handed out twice; the VM copies it into the record at start. */
    private long id;

    private static int threadNumber;
    private static long lastThreadID;
    private static volatile UncaughtExceptionHandler defaultUncaughtExceptionHandler;

    /** Called with the exception that ends a thread, when the thread has no handler of its own. */
    public interface UncaughtExceptionHandler {
        void uncaughtException(Thread t, Throwable e);
    }

    public enum State {
        NEW, RUNNABLE, BLOCKED, WAITING, TIMED_WAITING, TERMINATED
    }

    public Thread() {
        init(null, null, null, 0);
    }

    public Thread(Runnable target) {
        init(null, target, null, 0);
    }

    public Thread(String name) {
        init(null, null, name, 0);
    }

    public Thread(Runnable target, String name) {
        init(null, target, name, 0);
    }

    public Thread(ThreadGroup group, String name) {
        init(group, null, name, 0);
    }

    public Thread(ThreadGroup group, Runnable target) {
        init(group, target, null, 0);
    }

    public Thread(ThreadGroup group, Runnable target, String name) {
        init(group, target, name, 0);
    }

    public Thread(ThreadGroup group, Runnable target, String name, long stackSize) {
        init(group, target, name, stackSize);
    }

    /** Also run by the VM on Thread objects it allocates for its own threads. */
    private void init(ThreadGroup group, Runnable target, String name, long stackSize) {
        Thread parent = ismain ? null : currentThread();
        id = nextThreadID();
        if (group == null) {
            group = parent != null ? parent.group : ThreadGroup.system;
        }
        if (name == null) {
            name = "Thread-" + nextThreadNumber();
        }
        this.group = group;
        this.target = target;
        this.name = name;
        this.stackSize = stackSize;
        if (parent != null) {
            daemon = parent.daemon;
            // The creator's context, its own inherited one included. Without a security manager
            // the stack is not walked: the creator's inherited context is passed on as it is.
            inheritedAccessControlContext = System.getSecurityManager() != null
                    ? java.security.AccessController.getContext() : parent.inheritedAccessControlContext;
            contextClassLoader = parent.contextClassLoader;
            contextClassLoaderSet = parent.contextClassLoaderSet;
            for (int i = 0; i < parent.inheritableCount; i++) {
                parent.inheritables[i].inherit(parent, this);
            }
        }
        if (priority == 0) {
            priority = parent != null ? parent.priority : NORM_PRIORITY;
        }
        if (group != null && priority > group.getMaxPriority()) {
            priority = group.getMaxPriority();
        }
        sleeper = new Object();
        parker = new Object();
        if (group != null) {
            group.add(this);
        }
    }

    private static synchronized int nextThreadNumber() {
        return threadNumber++;
    }

    private static synchronized long nextThreadID() {
        return ++lastThreadID;
    }

    public void run() {
        if (target != null) {
            target.run();
        }
    }

    public synchronized void start() {
        if (dead || nativeThread != 0) {
            throw new IllegalThreadStateException();
        }
        start_native();
    }

    /** Run by the VM on the thread itself after run has returned or thrown. */
    private void end() {
        if (group != null) {
            group.remove(this);
        }
        uncaughtExceptionHandler = null;
        inheritables = null;
        inheritableCount = 0;
        synchronized (this) {
            dead = true;
            notifyAll();
        }
    }

    /**
     * Run by the VM with the exception that escaped run. What the handler throws is reported
     * on standard error and otherwise ignored.
     */
    private void handleUncaughtException(Throwable e) {
        UncaughtExceptionHandler handler = getUncaughtExceptionHandler();
        try {
            if (handler != null) {
                handler.uncaughtException(this, e);
            } else if (!(e instanceof ThreadDeath)) {
                e.printStackTrace();
            }
        } catch (Throwable fromHandler) {
            ThreadSupport.reportFromHandler(this, fromHandler);
        }
    }

    /**
     * Run by the VM with what escaped main: the handlers get it when the program set one (the
     * thread's own or the default), which is then true; otherwise the VM reports it itself.
     */
    private static boolean dispatchMainException(Throwable e) {
        Thread thread = currentThread();
        if (thread.uncaughtExceptionHandler == null && defaultUncaughtExceptionHandler == null) {
            return false;
        }
        thread.handleUncaughtException(e);
        return true;
    }

    /** Records an inheritable thread local that now holds a value for this thread. */
    void addInheritable(InheritableThreadLocal<?> local) {
        inheritables = ThreadSupport.addInheritable(inheritables, inheritableCount, local);
        if (inheritables[inheritableCount] == local) {
            inheritableCount++;
        }
    }

    /** The thread's own handler, else its group while it is alive, else null. */
    public UncaughtExceptionHandler getUncaughtExceptionHandler() {
        UncaughtExceptionHandler handler = uncaughtExceptionHandler;
        return handler != null ? handler : getThreadGroup();
    }

    public void setUncaughtExceptionHandler(UncaughtExceptionHandler handler) {
        checkAccess();
        uncaughtExceptionHandler = handler;
    }

    public static UncaughtExceptionHandler getDefaultUncaughtExceptionHandler() {
        return defaultUncaughtExceptionHandler;
    }

    public static void setDefaultUncaughtExceptionHandler(UncaughtExceptionHandler handler) {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            SecurityChecks.setDefaultUncaughtExceptionHandler(security);
        }
        defaultUncaughtExceptionHandler = handler;
    }

    /** The loader set for this thread or inherited from its creator; the system class loader by default. */
    public ClassLoader getContextClassLoader() {
        return contextClassLoaderSet ? contextClassLoader : ClassLoader.getSystemClassLoader();
    }

    public void setContextClassLoader(ClassLoader loader) {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            SecurityChecks.setContextClassLoader(security);
        }
        contextClassLoader = loader;
        contextClassLoaderSet = true;
    }

    /** An estimate of the live threads in the current thread's group and its subgroups. */
    public static int activeCount() {
        ThreadGroup g = currentThread().getThreadGroup();
        return g == null ? 0 : g.activeCount();
    }

    public static int enumerate(Thread[] threads) {
        ThreadGroup g = currentThread().getThreadGroup();
        return g == null ? 0 : g.enumerate(threads);
    }

    /** The stack of every live thread. */
    public static java.util.Map<Thread, StackTraceElement[]> getAllStackTraces() {
        return ThreadSupport.allStackTraces();
    }

    public static void dumpStack() {
        ThreadSupport.dumpStack();
    }

    /** SecurityException when a security manager refuses the current thread changes to this one. */
    public final void checkAccess() {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkAccess(this);
        }
    }

    /** @deprecated never built: it would destroy the thread without cleaning up */
    public void destroy() {
        throw new NoSuchMethodError();
    }

    /** @deprecated stopping a thread can leave objects half changed */
    public final synchronized void stop(Throwable obj) {
        if (obj == null) {
            throw new NullPointerException();
        }
        checkAccess();
        stopOrInterrupt(obj, false);
    }

    /** Maps the VM's thread state codes onto State. */
    private State createStateObject(int code) {
        switch (code) {
        case 1:
            return State.BLOCKED;
        case 2:
            return State.NEW;
        case 4:
            return State.TERMINATED;
        case 5:
            return State.TIMED_WAITING;
        case 6:
            return State.WAITING;
        default:
            return State.RUNNABLE;
        }
    }

    public State getState() {
        return nativeGetState();
    }

    public final String getName() {
        return name;
    }

    public final synchronized void setName(String name) {
        checkAccess();
        if (name == null) {
            throw new NullPointerException();
        }
        this.name = name;
        setNameNative(name);
    }

    public final int getPriority() {
        return priority;
    }

    public final void setPriority(int newPriority) {
        checkAccess();
        if (newPriority < MIN_PRIORITY || newPriority > MAX_PRIORITY) {
            throw new IllegalArgumentException();
        }
        if (group != null && newPriority > group.getMaxPriority()) {
            newPriority = group.getMaxPriority();
        }
        priority = newPriority;
        setPriorityNative(newPriority);
    }

    public final boolean isDaemon() {
        return daemon;
    }

    public final void setDaemon(boolean on) {
        checkAccess();
        if (isAlive()) {
            throw new IllegalThreadStateException();
        }
        daemon = on;
    }

    public final ThreadGroup getThreadGroup() {
        return dead ? null : group;
    }

    public void interrupt() {
        if (this != currentThread()) {
            checkAccess();
        }
        // the interrupted thread makes its InterruptedException when it notices the interrupt
        stopOrInterrupt(null, true);
        ThreadInterruptListener listener = interruptListener;
        if (listener != null) {
            listener.threadInterrupted(this);
        }
    }

    public static boolean interrupted() {
        return currentThread().isInterrupted(true);
    }

    public boolean isInterrupted() {
        return isInterrupted(false);
    }

    /** @deprecated stopping a thread can leave objects half changed */
    public final void stop() {
        checkAccess();
        stopOrInterrupt(new ThreadDeath(), false);
    }

    public final void join() throws InterruptedException {
        join(0);
    }

    public final synchronized void join(long millis) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        if (millis == 0) {
            while (isAlive()) {
                wait(0);
            }
            return;
        }
        long end = System.currentTimeMillis() + millis;
        while (isAlive()) {
            long left = end - System.currentTimeMillis();
            if (left <= 0) {
                return;
            }
            wait(left);
        }
    }

    public final synchronized void join(long millis, int nanos) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        join(nanos >= 500000 || (nanos != 0 && millis == 0) ? millis + 1 : millis);
    }

    public static void sleep(long millis, int nanos) throws InterruptedException {
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        sleep(nanos > 0 ? millis + 1 : millis);
    }

    public String toString() {
        ThreadGroup g = getThreadGroup();
        return "Thread[" + name + "," + priority + "," + (g == null ? "" : g.getName()) + "]";
    }

    public static native Thread currentThread();

    public static native void yield();

    public static void sleep(long millis) throws InterruptedException {
        nativeSleep(millis);
    }

    private static native void nativeSleep(long millis) throws InterruptedException;

    public static native boolean holdsLock(Object object);

    public native long getId();

    public final native boolean isAlive();

    private native boolean isInterrupted(boolean clear);

    public native int countStackFrames();

    private native void setNameNative(String name);

    private native void setPriorityNative(int priority);

    private native void start_native();

    private native void tarq_restoreObject();

    private native boolean isWaiting();

    private native StackTraceElement[] getStackTraceElements();

    private native void stopOrInterrupt(Throwable throwable, boolean isInterrupt);

    private native void suspendNative();

    private native void resumeNative();

    private native State nativeGetState();

    public StackTraceElement[] getStackTrace() {
        return getStackTraceElements();
    }

    /** @deprecated a suspended thread keeps its locks */
    public final void suspend() {
        checkAccess();
        suspendNative();
    }

    /** @deprecated the pair of suspend */
    public final void resume() {
        checkAccess();
        resumeNative();
    }
}
