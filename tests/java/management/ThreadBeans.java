// expected: vm
// The thread bean: main's id among all ids, thread counts, a busy thread's user and CPU time
// growing, a thread that waits for a monitor showing the object and its owner, and the
// natives' answers for null and for a thread that has no record.
import java.lang.management.ManagementFactory;
import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

public class ThreadBeans {
    static volatile boolean stop;
    static volatile long sink;

    static Object callNative(ThreadMXBean bean, String name, Class<?> type, Object argument) throws Exception {
        Method method = bean.getClass().getDeclaredMethod(name, type);
        method.setAccessible(true);
        try {
            return method.invoke(bean, argument);
        } catch (InvocationTargetException e) {
            return e.getCause().getClass().getName();
        }
    }

    public static void main(String[] args) throws Exception {
        ThreadMXBean bean = ManagementFactory.getThreadMXBean();
        long mainId = Thread.currentThread().getId();
        boolean found = false;
        long[] ids = bean.getAllThreadIds();
        for (long id : ids) {
            found |= id == mainId;
        }
        System.out.println("main among all ids: " + found + ", ids within count: " + (ids.length <= bean.getThreadCount()));
        ThreadInfo info = bean.getThreadInfo(mainId);
        System.out.println("main info: " + info.getThreadName() + " " + info.getThreadState());
        System.out.println("peak >= count: " + (bean.getPeakThreadCount() >= bean.getThreadCount()) + ", started >= 1: "
                + (bean.getTotalStartedThreadCount() >= 1) + ", cpu time supported " + bean.isThreadCpuTimeSupported()
                + ", contention monitoring " + bean.isThreadContentionMonitoringSupported());

        Thread busy = new Thread("busy") {
            public void run() {
                long x = 0;
                while (!stop) {
                    x += x * 31 + 7;
                }
                sink = x;
            }
        };
        busy.start();
        long id = busy.getId();
        long firstUser = bean.getThreadUserTime(id);
        long firstCpu = bean.getThreadCpuTime(id);
        long deadline = System.currentTimeMillis() + 120000;
        // Both figures grow in clock ticks, read at different moments: wait for each.
        while ((bean.getThreadUserTime(id) <= firstUser || bean.getThreadCpuTime(id) <= firstCpu)
                && System.currentTimeMillis() < deadline) {
            Thread.sleep(50);
        }
        // User time first: the busy thread's times grow between the two reads.
        long user = bean.getThreadUserTime(id);
        long cpu = bean.getThreadCpuTime(id);
        System.out.println("busy thread's user time grew: " + (user > firstUser)
                + ", cpu time at least user time: " + (cpu >= user)
                + ", cpu time grew: " + (bean.getThreadCpuTime(id) > firstCpu));
        stop = true;
        busy.join();
        System.out.println("ended thread: info " + bean.getThreadInfo(id) + ", cpu time " + bean.getThreadCpuTime(id));

        final Object monitor = new Object();
        Thread blocked = new Thread("blocked") {
            public void run() {
                synchronized (monitor) {
                    sink++;
                }
            }
        };
        synchronized (monitor) {
            blocked.start();
            ThreadInfo waiting = null;
            long until = System.currentTimeMillis() + 120000;
            while ((waiting == null || waiting.getLockName() == null) && System.currentTimeMillis() < until) {
                Thread.sleep(10);
                waiting = bean.getThreadInfo(blocked.getId());
            }
            System.out.println("blocked thread: on "
                    + (waiting.getLockName() != null && waiting.getLockName().startsWith("java.lang.Object@"))
                    + " owned by " + waiting.getLockOwnerName() + " " + (waiting.getLockOwnerId() == mainId));
        }
        blocked.join();

        Thread unstarted = new Thread("unstarted");
        System.out.println("no record: suspended " + callNative(bean, "isSuspendedImpl", Thread.class, unstarted)
                + ", blocked count " + callNative(bean, "getThreadBlockedCountImpl", Thread.class, unstarted)
                + ", blocked on " + callNative(bean, "getObjectThreadIsBlockedOnImpl", Thread.class, unstarted)
                + ", by id " + callNative(bean, "getThreadByIdImpl", long.class, Long.valueOf(-5L))
                + ", user time " + callNative(bean, "getThreadUserTimeImpl", long.class, Long.valueOf(-5L)));
        System.out.println("null: " + callNative(bean, "isSuspendedImpl", Thread.class, null) + ", "
                + callNative(bean, "getThreadBlockedTimeImpl", Thread.class, null) + ", "
                + callNative(bean, "getThreadOwningObjectImpl", Object.class, null) + ", "
                + callNative(bean, "getThreadWaitedCountImpl", Thread.class, null));
        System.out.println("owner of a free object: " + callNative(bean, "getThreadOwningObjectImpl", Object.class, new Object()));
    }
}
