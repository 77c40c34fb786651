import java.util.concurrent.CountDownLatch;

// Uncaught exception handlers (the thread's own, the group's chain, the default), inheritable
// thread locals, context class loaders and the thread group queries: counts, enumeration,
// list, interrupt, destroy, daemon groups and priority limits.
public class ThreadHandlers {
    static final Object lock = new Object();

    static class Thrower implements Runnable {
        private final RuntimeException toThrow;
        private final Error error;

        Thrower(RuntimeException toThrow, Error error) {
            this.toThrow = toThrow;
            this.error = error;
        }

        public void run() {
            if (toThrow != null) {
                throw toThrow;
            }
            throw error;
        }
    }

    static class Reporting implements Thread.UncaughtExceptionHandler {
        private final String name;

        Reporting(String name) {
            this.name = name;
        }

        public void uncaughtException(Thread t, Throwable e) {
            synchronized (lock) {
                System.out.println(name + " got " + e + " from " + t.getName());
            }
            if (e.getMessage() != null && e.getMessage().equals("rethrow")) {
                throw new IllegalStateException("from the handler");
            }
        }
    }

    static class OwnGroup extends ThreadGroup {
        OwnGroup(String name) {
            super(name);
        }

        public void uncaughtException(Thread t, Throwable e) {
            System.out.println("group " + getName() + " got " + e.getMessage() + " from " + t.getName());
        }
    }

    public static void main(String[] args) throws Exception {
        handlers();
        inheritance();
        contextLoaders();
        groups();
        daemonGroup();
        System.out.println("main done");
    }

    static void run(Thread t) throws InterruptedException {
        t.start();
        t.join();
    }

    static void handlers() throws Exception {
        Thread own = new Thread(new Thrower(new IllegalStateException("one"), null), "own");
        own.setUncaughtExceptionHandler(new Reporting("own handler"));
        System.out.println("own handler set: " + (own.getUncaughtExceptionHandler() instanceof Reporting));
        run(own);
        System.out.println("after the end: " + own.getUncaughtExceptionHandler());

        Thread plain = new Thread(new Thrower(null, new Error("two")), "plain");
        System.out.println("default is the group: " + (plain.getUncaughtExceptionHandler() == plain.getThreadGroup()));
        Thread.setDefaultUncaughtExceptionHandler(new Reporting("default handler"));
        System.out.println("default set: " + (Thread.getDefaultUncaughtExceptionHandler() instanceof Reporting));
        run(plain);
        run(new Thread(new Thrower(null, new ThreadDeath()), "death"));
        run(new Thread(new Thrower(new RuntimeException("rethrow"), null), "rethrowing"));

        ThreadGroup outer = new OwnGroup("outer");
        ThreadGroup inner = new ThreadGroup(outer, "inner");
        run(new Thread(inner, new Thrower(new RuntimeException("three"), null), "nested"));
        Thread.setDefaultUncaughtExceptionHandler(null);
        // Without any handler a ThreadDeath ends the thread silently.
        run(new Thread(new Thrower(null, new ThreadDeath()), "silent"));
    }

    static final InheritableThreadLocal<String> inherited = new InheritableThreadLocal<String>() {
        protected String initialValue() {
            return "initial";
        }

        protected String childValue(String parentValue) {
            return parentValue + "+child";
        }
    };
    static final ThreadLocal<String> notInherited = new ThreadLocal<String>();

    static String seen;

    static void inheritance() throws Exception {
        Runnable show = new Runnable() {
            public void run() {
                seen = inherited.get() + " / " + notInherited.get();
                inherited.set("changed by child");
            }
        };
        Thread before = new Thread(show);
        inherited.set("parent");
        notInherited.set("parent only");
        Thread after = new Thread(show);
        run(before);
        System.out.println("made before the set: " + seen);
        run(after);
        System.out.println("made after the set: " + seen);
        System.out.println("parent keeps: " + inherited.get());
        final String[] grandchild = new String[1];
        Thread child = new Thread(new Runnable() {
            public void run() {
                Thread g = new Thread(new Runnable() {
                    public void run() {
                        grandchild[0] = inherited.get();
                    }
                });
                try {
                    ThreadHandlers.run(g);
                } catch (InterruptedException e) {
                    grandchild[0] = "interrupted";
                }
            }
        });
        run(child);
        System.out.println("grandchild: " + grandchild[0]);
        inherited.remove();
        run(new Thread(show));
        System.out.println("after remove: " + seen);
    }

    static ClassLoader childLoader;

    static void contextLoaders() throws Exception {
        Thread main = Thread.currentThread();
        System.out.println("main's is the system loader: "
                + (main.getContextClassLoader() == ClassLoader.getSystemClassLoader()));
        ClassLoader mine = new ClassLoader() {
        };
        main.setContextClassLoader(mine);
        Runnable record = new Runnable() {
            public void run() {
                childLoader = Thread.currentThread().getContextClassLoader();
            }
        };
        run(new Thread(record));
        System.out.println("inherited: " + (childLoader == mine));
        main.setContextClassLoader(null);
        run(new Thread(record));
        System.out.println("inherited null: " + childLoader);
        main.setContextClassLoader(ClassLoader.getSystemClassLoader());
    }

    static void groups() throws Exception {
        ThreadGroup group = new ThreadGroup("workers");
        ThreadGroup sub = new ThreadGroup(group, "sub");
        final CountDownLatch release = new CountDownLatch(1);
        final CountDownLatch started = new CountDownLatch(3);
        final int[] interrupted = new int[1];
        Runnable waiter = new Runnable() {
            public void run() {
                started.countDown();
                try {
                    release.await();
                } catch (InterruptedException e) {
                    synchronized (lock) {
                        interrupted[0]++;
                    }
                }
            }
        };
        Thread[] threads = {new Thread(group, waiter, "w1"), new Thread(group, waiter, "w2"),
            new Thread(sub, waiter, "w3")};
        Thread unstarted = new Thread(group, waiter, "never started");
        for (Thread t : threads) {
            t.start();
        }
        started.await();
        System.out.println("unstarted alive: " + unstarted.isAlive());
        System.out.println("active " + group.activeCount() + " sub " + sub.activeCount() + " groups "
                + group.activeGroupCount() + " parentOf " + group.parentOf(sub) + " " + sub.parentOf(group));
        Thread[] all = new Thread[10];
        System.out.println("enumerate " + names(all, group.enumerate(all)) + " not recursing "
                + names(all, group.enumerate(all, false)) + " into one slot " + names(all, group.enumerate(new Thread[1])));
        ThreadGroup[] groups = new ThreadGroup[4];
        System.out.println("subgroups " + group.enumerate(groups) + " " + groups[0].getName());
        group.list();
        try {
            group.destroy();
        } catch (IllegalThreadStateException e) {
            System.out.println("destroy while threads run: IllegalThreadStateException");
        }
        group.interrupt();
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("interrupted " + interrupted[0]);
        System.out.println("active after " + group.activeCount());
        group.destroy();
        System.out.println("destroyed " + group.isDestroyed() + " " + sub.isDestroyed());
        try {
            new Thread(group, waiter, "late");
        } catch (IllegalThreadStateException e) {
            System.out.println("thread in a destroyed group: IllegalThreadStateException");
        }
        try {
            group.destroy();
        } catch (IllegalThreadStateException e) {
            System.out.println("destroyed twice: IllegalThreadStateException");
        }

        ThreadGroup limited = new ThreadGroup("limited");
        ThreadGroup below = new ThreadGroup(limited, "below");
        limited.setMaxPriority(4);
        System.out.println("max " + limited.getMaxPriority() + " below " + below.getMaxPriority());
        below.setMaxPriority(9);
        System.out.println("raised below the parent " + below.getMaxPriority());
        Thread t = new Thread(below, waiter, "capped");
        t.setPriority(Thread.MAX_PRIORITY);
        System.out.println("thread priority " + t.getPriority());
    }

    static void daemonGroup() throws Exception {
        ThreadGroup daemons = new ThreadGroup("daemons");
        daemons.setDaemon(true);
        Thread t = new Thread(daemons, new Runnable() {
            public void run() {
            }
        }, "last");
        run(t);
        // Destroyed by the end of its last thread, which the join may see a little before.
        for (int i = 0; i < 500 && !daemons.isDestroyed(); i++) {
            synchronized (lock) {
                lock.wait(10);
            }
        }
        System.out.println("daemon group destroyed " + daemons.isDestroyed());
    }

    static String names(Thread[] threads, int count) {
        StringBuilder b = new StringBuilder().append(count).append(" [");
        String[] sorted = new String[count];
        for (int i = 0; i < count; i++) {
            sorted[i] = threads[i].getName();
        }
        java.util.Arrays.sort(sorted);
        for (int i = 0; i < count; i++) {
            b.append(i > 0 ? " " : "").append(sorted[i]);
        }
        return b.append(']').toString();
    }
}
