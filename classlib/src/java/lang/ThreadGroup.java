/*
 * Thread groups. Each group owns a VM list of its child groups and threads (`nativeRef`,
 * made by nativeInit); the VM makes the system group with the no-argument constructor and
 * reads the fields below by name.
 */
package java.lang;

public class ThreadGroup {
    static ThreadGroup system;

    private final ThreadGroup parent;
    private final String name;
    private int nativeRef;
    private boolean isDaemon;
    private int maxPriority;

    /** The system group, made once by the VM at start-up. */
    private ThreadGroup() {
        parent = null;
        name = "system";
        maxPriority = Thread.MAX_PRIORITY;
        nativeInit();
    }

    public ThreadGroup(String name) {
        this(Thread.currentThread().getThreadGroup(), name);
    }

    public ThreadGroup(ThreadGroup parent, String name) {
        if (parent == null) {
            throw new NullPointerException();
        }
        this.parent = parent;
        this.name = name;
        this.maxPriority = parent.maxPriority;
        this.isDaemon = parent.isDaemon;
        nativeInit();
        parent.nativeAddThreadGroup(this);
    }

    public final String getName() {
        return name;
    }

    public final ThreadGroup getParent() {
        return parent;
    }

    public final int getMaxPriority() {
        return maxPriority;
    }

    public final void setMaxPriority(int priority) {
        if (priority < Thread.MIN_PRIORITY || priority > Thread.MAX_PRIORITY) {
            return;
        }
        maxPriority = parent != null && priority > parent.maxPriority ? parent.maxPriority
                : priority;
    }

    public final boolean isDaemon() {
        return isDaemon;
    }

    public final void setDaemon(boolean daemon) {
        isDaemon = daemon;
    }

    public final boolean parentOf(ThreadGroup group) {
        for (; group != null; group = group.parent) {
            if (group == this) {
                return true;
            }
        }
        return false;
    }

    void add(Thread thread) {
        nativeAddThread(thread);
    }

    void remove(Thread thread) {
        nativeRemoveThread(thread);
    }

    public void uncaughtException(Thread thread, Throwable e) {
        if (parent != null) {
            parent.uncaughtException(thread, e);
        } else if (!(e instanceof ThreadDeath)) {
            System.err.print("Exception in thread \"" + thread.getName() + "\" ");
            e.printStackTrace();
        }
    }

    /** Nothing to restart: this VM never resumes from a saved state. */
    private void tarq_restartThreads() {
    }

    protected void finalize() {
        nativeFinalize();
    }

    public String toString() {
        return getClass().getName() + "[name=" + name + ",maxpri=" + maxPriority + "]";
    }

    private native void nativeInit();

    private native void nativeAddThreadGroup(ThreadGroup group);

    private native void nativeRemoveThreadGroup(ThreadGroup group);

    private native void nativeAddThread(Thread thread);

    private native void nativeRemoveThread(Thread thread);

    private native void nativeFinalize();
}
