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
    private boolean destroyed;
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
        ThreadGroup[] children = groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            children[i].setMaxPriority(priority);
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
            for (int i = 0; i < threadCount; i++) {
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
            destroyQuietly();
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
            destroyQuietly();
        }
    }

    private int liveThreads() {
        int live = 0;
        for (int i = 0; i < threadCount; i++) {
            if (threads[i].isAlive()) {
                live++;
            }
        }
        return live;
    }

    private synchronized Thread[] threadsSnapshot() {
        Thread[] copy = new Thread[threadCount];
        for (int i = 0; i < threadCount; i++) {
            copy[i] = threads[i];
        }
        return copy;
    }

    private synchronized ThreadGroup[] groupsSnapshot() {
        ThreadGroup[] copy = new ThreadGroup[groupCount];
        for (int i = 0; i < groupCount; i++) {
            copy[i] = groups[i];
        }
        return copy;
    }

    /** An estimate of the live threads in this group and its subgroups. */
    public int activeCount() {
        int count;
        synchronized (this) {
            if (destroyed) {
                return 0;
            }
            count = liveThreads();
        }
        ThreadGroup[] children = groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            count += children[i].activeCount();
        }
        return count;
    }

    /** An estimate of the subgroups, at every depth, not yet destroyed. */
    public int activeGroupCount() {
        ThreadGroup[] children = groupsSnapshot();
        int count = children.length;
        for (int i = 0; i < children.length; i++) {
            count += children[i].activeGroupCount();
        }
        return count;
    }

    public int enumerate(Thread[] list) {
        return enumerate(list, true);
    }

    /** Copies live threads into list, as many as fit; returns how many were copied. */
    public int enumerate(Thread[] list, boolean recurse) {
        checkAccess();
        return enumerateThreads(list, 0, recurse);
    }

    private int enumerateThreads(Thread[] list, int at, boolean recurse) {
        Thread[] members = threadsSnapshot();
        for (int i = 0; i < members.length && at < list.length; i++) {
            if (members[i].isAlive()) {
                list[at++] = members[i];
            }
        }
        if (recurse) {
            ThreadGroup[] children = groupsSnapshot();
            for (int i = 0; i < children.length && at < list.length; i++) {
                at = children[i].enumerateThreads(list, at, true);
            }
        }
        return at;
    }

    public int enumerate(ThreadGroup[] list) {
        return enumerate(list, true);
    }

    public int enumerate(ThreadGroup[] list, boolean recurse) {
        checkAccess();
        return enumerateGroups(list, 0, recurse);
    }

    private int enumerateGroups(ThreadGroup[] list, int at, boolean recurse) {
        ThreadGroup[] children = groupsSnapshot();
        for (int i = 0; i < children.length && at < list.length; i++) {
            list[at++] = children[i];
            if (recurse) {
                at = children[i].enumerateGroups(list, at, true);
            }
        }
        return at;
    }

    /** Destroys this group and its subgroups; each must have no live thread left. */
    public final void destroy() {
        checkAccess();
        synchronized (this) {
            if (destroyed || liveThreads() > 0) {
                throw new IllegalThreadStateException();
            }
        }
        ThreadGroup[] children = groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            children[i].destroy();
        }
        synchronized (this) {
            destroyed = true;
        }
        if (parent != null) {
            parent.removeGroup(this);
        }
    }

    private void destroyQuietly() {
        try {
            destroy();
        } catch (IllegalThreadStateException raced) {
            // a thread joined or the group went meanwhile: nothing to destroy
        }
    }

    public final void interrupt() {
        checkAccess();
        Thread[] members = threadsSnapshot();
        for (int i = 0; i < members.length; i++) {
            members[i].interrupt();
        }
        ThreadGroup[] children = groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            children[i].interrupt();
        }
    }

    /** @deprecated stopping threads can leave objects half changed */
    public final void stop() {
        if (stopOrSuspend(false)) {
            Thread.currentThread().stop();
        }
    }

    /** @deprecated suspended threads keep their locks */
    public final void suspend() {
        if (stopOrSuspend(true)) {
            Thread.currentThread().suspend();
        }
    }

    /** The other threads of the group tree first; true when the current thread is one of them. */
    private boolean stopOrSuspend(boolean suspend) {
        checkAccess();
        Thread current = Thread.currentThread();
        boolean includesCurrent = false;
        Thread[] members = threadsSnapshot();
        for (int i = 0; i < members.length; i++) {
            if (members[i] == current) {
                includesCurrent = true;
            } else if (members[i].isAlive()) {
                if (suspend) {
                    members[i].suspend();
                } else {
                    members[i].stop();
                }
            }
        }
        ThreadGroup[] children = groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            includesCurrent |= children[i].stopOrSuspend(suspend);
        }
        return includesCurrent;
    }

    /** @deprecated the pair of suspend */
    public final void resume() {
        checkAccess();
        Thread[] members = threadsSnapshot();
        for (int i = 0; i < members.length; i++) {
            members[i].resume();
        }
        ThreadGroup[] children = groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            children[i].resume();
        }
    }

    /** @deprecated has no effect here; always true */
    public boolean allowThreadSuspension(boolean b) {
        return true;
    }

    /** Prints the group, its live threads and its subgroups to standard output, indented by depth. */
    public void list() {
        list(System.out, 0);
    }

    private void list(java.io.PrintStream out, int indent) {
        out.println(spaces(indent) + this);
        Thread[] members = threadsSnapshot();
        for (int i = 0; i < members.length; i++) {
            if (members[i].isAlive()) {
                out.println(spaces(indent + 4) + members[i]);
            }
        }
        ThreadGroup[] children = groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            children[i].list(out, indent + 4);
        }
    }

    private static String spaces(int count) {
        StringBuilder text = new StringBuilder(count);
        for (int i = 0; i < count; i++) {
            text.append(' ');
        }
        return text.toString();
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
