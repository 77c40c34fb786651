// The memory bean's other figures and switches, and the thread bean's counts, stack depths and
// lock information of two threads that each hold the monitor the other wants (RuntimeBeanVM has
// this VM's answers on deadlock search and the CPU-time switch).
import java.lang.management.ManagementFactory;
import java.lang.management.MemoryMXBean;
import java.lang.management.MemoryUsage;
import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;

public class MemoryThreadBeans {
    static final Object first = new Object();
    static final Object second = new Object();

    static class Locker extends Thread {
        final Object mine;
        final Object wanted;
        volatile boolean holding;

        Locker(String name, Object mine, Object wanted) {
            super(name);
            this.mine = mine;
            this.wanted = wanted;
            setDaemon(true);
        }

        public void run() {
            synchronized (mine) {
                holding = true;
                while (!other(this).holding) {
                    Thread.yield();
                }
                synchronized (wanted) {
                    System.out.println("never");
                }
            }
        }
    }

    static Locker a;
    static Locker b;

    static Locker other(Locker self) {
        return self == a ? b : a;
    }

    static boolean ownerKnown(ThreadMXBean threads, Thread thread) {
        ThreadInfo info = threads.getThreadInfo(thread.getId());
        return info != null && info.getLockOwnerName() != null;
    }

    public static void main(String[] args) throws Exception {
        MemoryMXBean memory = ManagementFactory.getMemoryMXBean();
        MemoryUsage nonHeap = memory.getNonHeapMemoryUsage();
        System.out.println("non-heap: used within committed " + (nonHeap.getUsed() <= nonHeap.getCommitted())
                + ", max unset or at least committed " + (nonHeap.getMax() == -1 || nonHeap.getMax() >= nonHeap.getCommitted()));
        System.out.println("pending finalization not negative: " + (memory.getObjectPendingFinalizationCount() >= 0));
        System.out.println("verbose: " + memory.isVerbose());
        memory.setVerbose(true);
        boolean on = memory.isVerbose();
        memory.setVerbose(false);
        System.out.println("set on: " + on + ", set off: " + memory.isVerbose());
        memory.gc();
        System.out.println("gc returned");

        ThreadMXBean threads = ManagementFactory.getThreadMXBean();
        int daemons = threads.getDaemonThreadCount();
        long started = threads.getTotalStartedThreadCount();
        threads.resetPeakThreadCount();
        System.out.println("peak after a reset is the count: " + (threads.getPeakThreadCount() == threads.getThreadCount()));
        a = new Locker("a", first, second);
        b = new Locker("b", second, first);
        a.start();
        b.start();
        for (int i = 0; i < 24000 && !(ownerKnown(threads, a) && ownerKnown(threads, b)); i++) {
            Thread.sleep(5);
        }
        System.out.println("two more daemons: " + (threads.getDaemonThreadCount() - daemons)
                + ", started grew by at least 2: " + (threads.getTotalStartedThreadCount() - started >= 2)
                + ", peak at least the count: " + (threads.getPeakThreadCount() >= threads.getThreadCount()));

        ThreadInfo whole = threads.getThreadInfo(a.getId(), Integer.MAX_VALUE);
        ThreadInfo none = threads.getThreadInfo(a.getId(), 0);
        ThreadInfo one = threads.getThreadInfo(a.getId(), 1);
        System.out.println("a: on " + whole.getLockName().startsWith("java.lang.Object@")
                + " held by " + whole.getLockOwnerName());
        System.out.println("depths: none " + none.getStackTrace().length + ", one " + one.getStackTrace().length
                + ", whole ends in run " + whole.getStackTrace()[whole.getStackTrace().length - 1].getMethodName());
        System.out.println("top frame: " + whole.getStackTrace()[0].getMethodName());
        ThreadInfo[] several = threads.getThreadInfo(new long[] {b.getId(), Long.MAX_VALUE});
        System.out.println("by ids: " + several[0].getThreadName() + ", unknown " + several[1]);
        ThreadInfo[] shallow = threads.getThreadInfo(new long[] {a.getId()}, 0);
        System.out.println("by ids without frames: " + shallow[0].getStackTrace().length);

        System.out.println("contention monitoring enabled: " + threads.isThreadContentionMonitoringEnabled());
        try {
            threads.getThreadInfo(a.getId(), -1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative depth: IllegalArgumentException");
        }
    }
}
