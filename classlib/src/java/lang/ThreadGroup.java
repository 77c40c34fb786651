/*
 * Thread groups. Each group owns a VM list of its child groups and threads (`nativeRef`,
 * made by nativeInit) and keeps the same members in its own arrays for the Java queries;
 * the VM makes the system group with the no-argument constructor and reads the fields below
 * by name. A thread joins its group when constructed and leaves it when it ends; the counts
 * and enumerations take only the live ones. Member arrays are guarded by the group.
 */
package java.lang;

public class ThreadGroup implements Thread.UncaughtExceptionHandler {
    static ThreadGroup system;

    private final ThreadGroup parent;
    private final String name;
    private int nativeRef;
    private boolean isDaemon;
    private int maxPriority;
    boolean destroyed;
    private Thread[] threads;
    private int threadCount;
    private ThreadGroup[] groups;
    private int groupCount;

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
        parent.checkAccess();
        this.parent = parent;
        this.name = name;
        this.maxPriority = parent.maxPriority;
        this.isDaemon = parent.isDaemon;
        parent.addGroup(this);
        nativeInit();
        parent.nativeAddThreadGroup(this);
    }

    public final String getName() {
        return name;
    }

    public final ThreadGroup getParent() {
        if (parent != null) {
            parent.checkAccess();
        }
        return parent;
    }

    public final int getMaxPriority() {
        return maxPriority;
    }

    /** Lowers (or raises, up to the parent's) the limit of this group and of its subgroups. */
    public final void setMaxPriority(int priority) {
        checkAccess();
        if (priority < Thread.MIN_PRIORITY || priority > Thread.MAX_PRIORITY) {
            return;
        }
        maxPriority = parent != null && priority > parent.maxPriority ? parent.maxPriority : priority;
        if (groupCount > 0) {
            ThreadGroup[] children = groupsSnapshot();
            for (int i = 0; i < children.length; i++) {
                children[i].setMaxPriority(priority);
            }
        }
    }

    public final boolean isDaemon() {
        return isDaemon;
    }

    public final void setDaemon(boolean daemon) {
        checkAccess();
        isDaemon = daemon;
    }

    public synchronized boolean isDestroyed() {
        return destroyed;
    }

    public final boolean parentOf(ThreadGroup group) {
        for (; group != null; group = group.parent) {
            if (group == this) {
                return true;
            }
        }
        return false;
    }

    public final void checkAccess() {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkAccess(this);
        }
    }

    // Members

    void add(Thread thread) {
        synchronized (this) {
            if (destroyed) {
                throw new IllegalThreadStateException();
            }
            if (threads == null) {
                threads = new Thread[4];
            } else if (threadCount == threads.length) {
                Thread[] more = new Thread[threadCount * 2];
                System.arraycopy(threads, 0, more, 0, threadCount);
                threads = more;
            }
            threads[threadCount++] = thread;
        }
        nativeAddThread(thread);
    }

    /** A daemon group is destroyed once its last thread has ended and it has no subgroups. */
    void remove(Thread thread) {
        boolean empty;
        synchronized (this) {
            // From the newest: threads that end soon after they start are found at once.
            for (int i = threadCount - 1; i >= 0; i--) {
                if (threads[i] == thread) {
                    System.arraycopy(threads, i + 1, threads, i, threadCount - i - 1);
                    threads[--threadCount] = null;
                    break;
                }
            }
            empty = isDaemon && !destroyed && groupCount == 0 && liveThreads() == 0;
        }
        nativeRemoveThread(thread);
        if (empty && parent != null) {
            ThreadGroupTree.destroyQuietly(this);
        }
    }

    private void addGroup(ThreadGroup group) {
        synchronized (this) {
            if (destroyed) {
                throw new IllegalThreadStateException();
            }
            if (groups == null) {
                groups = new ThreadGroup[4];
            } else if (groupCount == groups.length) {
                ThreadGroup[] more = new ThreadGroup[groupCount * 2];
                System.arraycopy(groups, 0, more, 0, groupCount);
                groups = more;
            }
            groups[groupCount++] = group;
        }
    }

    private void removeGroup(ThreadGroup group) {
        boolean empty;
        synchronized (this) {
            for (int i = 0; i < groupCount; i++) {
                if (groups[i] == group) {
                    System.arraycopy(groups, i + 1, groups, i, groupCount - i - 1);
                    groups[--groupCount] = null;
                    break;
                }
            }
            empty = isDaemon && !destroyed && groupCount == 0 && liveThreads() == 0;
        }
        nativeRemoveThreadGroup(group);
        if (empty && parent != null) {
            ThreadGroupTree.destroyQuietly(this);
        }
    }

    /** Live threads among the members; the caller holds the group's lock. */
    int liveThreads() {
        int live = 0;
        for (int i = 0; i < threadCount; i++) {
            if (threads[i].isAlive()) {
                live++;
            }
        }
        return live;
    }

    synchronized Thread[] threadsSnapshot() {
        Thread[] copy = new Thread[threadCount];
        System.arraycopy(threads == null ? copy : threads, 0, copy, 0, threadCount);
        return copy;
    }

    synchronized ThreadGroup[] groupsSnapshot() {
        ThreadGroup[] copy = new ThreadGroup[groupCount];
        System.arraycopy(groups == null ? copy : groups, 0, copy, 0, groupCount);
        return copy;
    }

    /** Marks the group destroyed and takes it from its parent; the checks are ThreadGroupTree's. */
    void markDestroyed() {
        synchronized (this) {
            destroyed = true;
        }
        if (parent != null) {
            parent.removeGroup(this);
        }
    }

    // The queries and operations over the group tree are ThreadGroupTree's, loaded on first use.

    public int activeCount() {
        return ThreadGroupTree.activeCount(this);
    }

    public int activeGroupCount() {
        return ThreadGroupTree.activeGroupCount(this);
    }

    public int enumerate(Thread[] list) {
        return enumerate(list, true);
    }

    /** Copies live threads into list, as many as fit; returns how many were copied. */
    public int enumerate(Thread[] list, boolean recurse) {
        checkAccess();
        return ThreadGroupTree.enumerateThreads(this, list, 0, recurse);
    }

    public int enumerate(ThreadGroup[] list) {
        return enumerate(list, true);
    }

    public int enumerate(ThreadGroup[] list, boolean recurse) {
        checkAccess();
        return ThreadGroupTree.enumerateGroups(this, list, 0, recurse);
    }

    /** Destroys this group and its subgroups; each must have no live thread left. */
    public final void destroy() {
        checkAccess();
        ThreadGroupTree.destroy(this);
    }

    public final void interrupt() {
        checkAccess();
        ThreadGroupTree.interrupt(this);
    }

    /** @deprecated stopping threads can leave objects half changed */
    public final void stop() {
        checkAccess();
        if (ThreadGroupTree.stopOrSuspend(this, false)) {
            Thread.currentThread().stop();
        }
    }

    /** @deprecated suspended threads keep their locks */
    public final void suspend() {
        checkAccess();
        if (ThreadGroupTree.stopOrSuspend(this, true)) {
            Thread.currentThread().suspend();
        }
    }

    /** @deprecated the pair of suspend */
    public final void resume() {
        checkAccess();
        ThreadGroupTree.resume(this);
    }

    /** @deprecated has no effect here; always true */
    public boolean allowThreadSuspension(boolean b) {
        return true;
    }

    /** Prints the group, its live threads and its subgroups to standard output, indented by depth. */
    public void list() {
        ThreadGroupTree.list(this, System.out, 0);
    }

    /**
     * To the parent group; at the root, to the default handler when there is one, else a
     * report on standard error (none for ThreadDeath).
     */
    public void uncaughtException(Thread thread, Throwable e) {
        if (parent != null) {
            parent.uncaughtException(thread, e);
            return;
        }
        Thread.UncaughtExceptionHandler handler = Thread.getDefaultUncaughtExceptionHandler();
        if (handler != null) {
            handler.uncaughtException(thread, e);
        } else if (!(e instanceof ThreadDeath)) {
            System.err.print("Exception in thread \"" + thread.getName() + "\" ");
            e.printStackTrace(System.err);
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
