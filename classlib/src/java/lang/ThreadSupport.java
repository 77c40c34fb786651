/*
 * The parts of Thread the start-up never needs, kept apart from the class the VM loads then:
 * the stacks of all threads, the dump of the current one, the report of a failing handler and
 * the growth of the inheritable thread locals' list.
 */
package java.lang;

final class ThreadSupport {
    private ThreadSupport() {
    }

    static java.util.Map<Thread, StackTraceElement[]> allStackTraces() {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            SecurityChecks.getAllStackTraces(security);
        }
        ThreadGroup root = ThreadGroup.system;
        Thread[] threads = new Thread[root.activeCount() + 8];
        int count;
        while ((count = root.enumerate(threads)) == threads.length) {
            threads = new Thread[threads.length * 2];
        }
        java.util.Map<Thread, StackTraceElement[]> traces = new java.util.HashMap<Thread, StackTraceElement[]>();
        for (int i = 0; i < count; i++) {
            StackTraceElement[] trace = threads[i].getStackTrace();
            if (trace != null) {
                traces.put(threads[i], trace);
            }
        }
        return traces;
    }

    static void dumpStack() {
        new Exception("Stack trace").printStackTrace();
    }

    static void reportFromHandler(Thread thread, Throwable fromHandler) {
        System.err.print("\nException: " + fromHandler.getClass().getName()
                + " thrown from the UncaughtExceptionHandler in thread \"" + thread.getName() + "\"\n");
    }

    /**
     * The list with local in it: the same list when local is there already (at an index below
     * count), else with local at index count, grown when full.
     */
    static InheritableThreadLocal<?>[] addInheritable(InheritableThreadLocal<?>[] list, int count,
            InheritableThreadLocal<?> local) {
        for (int i = 0; i < count; i++) {
            if (list[i] == local) {
                return list;
            }
        }
        if (list == null) {
            list = new InheritableThreadLocal<?>[4];
        } else if (count == list.length) {
            InheritableThreadLocal<?>[] more = new InheritableThreadLocal<?>[count * 2];
            System.arraycopy(list, 0, more, 0, count);
            list = more;
        }
        list[count] = local;
        return list;
    }
}
