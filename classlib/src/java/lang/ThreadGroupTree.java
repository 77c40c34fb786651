/*
 * The queries and operations of ThreadGroup over a group and its subgroups, kept apart so that
 * the start-up loads only the membership part. Each works on snapshots of the members.
 */
package java.lang;

final class ThreadGroupTree {
    private ThreadGroupTree() {
    }

    static int activeCount(ThreadGroup group) {
        int count;
        synchronized (group) {
            if (group.destroyed) {
                return 0;
            }
            count = group.liveThreads();
        }
        ThreadGroup[] children = group.groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            count += activeCount(children[i]);
        }
        return count;
    }

    static int activeGroupCount(ThreadGroup group) {
        ThreadGroup[] children = group.groupsSnapshot();
        int count = children.length;
        for (int i = 0; i < children.length; i++) {
            count += activeGroupCount(children[i]);
        }
        return count;
    }

    static int enumerateThreads(ThreadGroup group, Thread[] list, int at, boolean recurse) {
        Thread[] members = group.threadsSnapshot();
        for (int i = 0; i < members.length && at < list.length; i++) {
            if (members[i].isAlive()) {
                list[at++] = members[i];
            }
        }
        if (recurse) {
            ThreadGroup[] children = group.groupsSnapshot();
            for (int i = 0; i < children.length && at < list.length; i++) {
                at = enumerateThreads(children[i], list, at, true);
            }
        }
        return at;
    }

    static int enumerateGroups(ThreadGroup group, ThreadGroup[] list, int at, boolean recurse) {
        ThreadGroup[] children = group.groupsSnapshot();
        for (int i = 0; i < children.length && at < list.length; i++) {
            list[at++] = children[i];
            if (recurse) {
                at = enumerateGroups(children[i], list, at, true);
            }
        }
        return at;
    }

    /** IllegalThreadStateException when the group or a subgroup is destroyed or has live threads. */
    static void destroy(ThreadGroup group) {
        synchronized (group) {
            if (group.destroyed || group.liveThreads() > 0) {
                throw new IllegalThreadStateException();
            }
        }
        ThreadGroup[] children = group.groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            children[i].destroy();
        }
        group.markDestroyed();
    }

    /** A daemon group whose last thread ended: destroyed unless it gained members meanwhile. */
    static void destroyQuietly(ThreadGroup group) {
        try {
            destroy(group);
        } catch (IllegalThreadStateException raced) {
            // a thread joined or the group went meanwhile: nothing to destroy
        }
    }

    static void interrupt(ThreadGroup group) {
        Thread[] members = group.threadsSnapshot();
        for (int i = 0; i < members.length; i++) {
            members[i].interrupt();
        }
        ThreadGroup[] children = group.groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            children[i].interrupt();
        }
    }

    /** The other threads of the tree first; true when the current thread is one of them. */
    static boolean stopOrSuspend(ThreadGroup group, boolean suspend) {
        Thread current = Thread.currentThread();
        boolean includesCurrent = false;
        Thread[] members = group.threadsSnapshot();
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
        ThreadGroup[] children = group.groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            children[i].checkAccess();
            includesCurrent |= stopOrSuspend(children[i], suspend);
        }
        return includesCurrent;
    }

    static void resume(ThreadGroup group) {
        Thread[] members = group.threadsSnapshot();
        for (int i = 0; i < members.length; i++) {
            members[i].resume();
        }
        ThreadGroup[] children = group.groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            children[i].resume();
        }
    }

    static void list(ThreadGroup group, java.io.PrintStream out, int indent) {
        out.println(spaces(indent) + group);
        Thread[] members = group.threadsSnapshot();
        for (int i = 0; i < members.length; i++) {
            if (members[i].isAlive()) {
                out.println(spaces(indent + 4) + members[i]);
            }
        }
        ThreadGroup[] children = group.groupsSnapshot();
        for (int i = 0; i < children.length; i++) {
            list(children[i], out, indent + 4);
        }
    }

    private static String spaces(int count) {
        StringBuilder text = new StringBuilder(count);
        for (int i = 0; i < count; i++) {
            text.append(' ');
        }
        return text.toString();
    }
}
