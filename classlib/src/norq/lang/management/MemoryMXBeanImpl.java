/*
 * The memory bean: heap figures, the managers and pools, and the emitter of threshold
 * notifications. The first listener starts the notification thread of the Java heap's queue,
 * with a shut-down hook that ends its loop.
 */
package norq.lang.management;

import java.lang.management.MemoryMXBean;
import java.lang.management.MemoryManagerMXBean;
import java.lang.management.MemoryNotificationInfo;
import java.lang.management.MemoryPoolMXBean;
import java.lang.management.MemoryType;
import java.lang.management.MemoryUsage;
import java.util.ArrayList;
import java.util.List;

import javax.management.ListenerNotFoundException;
import javax.management.MBeanNotificationInfo;
import javax.management.Notification;
import javax.management.NotificationEmitter;
import javax.management.NotificationFilter;
import javax.management.NotificationListener;

import norq.lang.VMSupport;

public class MemoryMXBeanImpl implements MemoryMXBean, NotificationEmitter {
    static final String HEAP_POOL = "Java heap";
    static final String NATIVE_POOL = "Native";

    private final List<MemoryManagerMXBean> managers = new ArrayList<MemoryManagerMXBean>();
    private final List<MemoryPoolMXBean> pools = new ArrayList<MemoryPoolMXBean>();
    private final List<Object[]> listeners = new ArrayList<Object[]>(); // {listener, filter, handback}
    private MemoryNotificationThread notificationThread;

    public MemoryMXBeanImpl() {
        pools.add(new MemoryPoolMXBeanImpl(HEAP_POOL, MemoryType.HEAP, 1, this));
        pools.add(new MemoryPoolMXBeanImpl(NATIVE_POOL, MemoryType.NON_HEAP, 3, this));
        createMemoryManagersImpl();
    }

    void addManagerHelper(MemoryManagerMXBeanImpl manager) {
        managers.add(manager);
    }

    public List<MemoryPoolMXBean> getMemoryPools() {
        return new ArrayList<MemoryPoolMXBean>(pools);
    }

    public List<MemoryManagerMXBean> getMemoryManagers() {
        return new ArrayList<MemoryManagerMXBean>(managers);
    }

    String[] poolNamesOf(MemoryManagerMXBeanImpl manager) {
        return new String[] {manager.id == 3 ? NATIVE_POOL : HEAP_POOL};
    }

    String[] managerNamesOf(MemoryPoolMXBeanImpl pool) {
        List<String> names = new ArrayList<String>();
        for (MemoryManagerMXBean manager : managers) {
            boolean nativeManager = ((MemoryManagerMXBeanImpl) manager).id == 3;
            if (nativeManager == (pool.id == 3)) {
                names.add(manager.getName());
            }
        }
        return names.toArray(new String[names.size()]);
    }

    public int getObjectPendingFinalizationCount() {
        return getObjectPendingFinalizationCountImpl();
    }

    public MemoryUsage getHeapMemoryUsage() {
        Runtime runtime = Runtime.getRuntime();
        long committed = runtime.totalMemory();
        long used = committed - runtime.freeMemory();
        long max = VMSupport.maxMemory();
        return new MemoryUsage(getHeapInitialSize(), used < 0 ? 0 : used, committed, max < committed ? committed : max);
    }

    public MemoryUsage getNonHeapMemoryUsage() {
        return getNonHeapMemoryUsageImpl();
    }

    public boolean isVerbose() {
        return isVerboseImpl();
    }

    public void setVerbose(boolean value) {
        setVerboseImpl(value);
    }

    public void gc() {
        System.gc();
    }

    // ------------------------------------------------------------------ notifications

    public void addNotificationListener(NotificationListener listener, NotificationFilter filter, Object handback) {
        if (listener == null) {
            throw new IllegalArgumentException("Listener can't be null");
        }
        boolean start;
        synchronized (listeners) {
            listeners.add(new Object[] {listener, filter, handback});
            start = notificationThread == null;
            if (start) {
                notificationThread = new MemoryNotificationThread(this, 1);
            }
        }
        if (start) {
            notificationThread.setDaemon(true);
            notificationThread.start();
            notificationThread.awaitStarted();
            Runtime.getRuntime().addShutdownHook(new MemoryNotificationThreadShutdown(1));
        }
    }

    public void removeNotificationListener(NotificationListener listener) throws ListenerNotFoundException {
        boolean found = false;
        synchronized (listeners) {
            for (int i = listeners.size() - 1; i >= 0; i--) {
                if (listeners.get(i)[0] == listener) {
                    listeners.remove(i);
                    found = true;
                }
            }
        }
        if (!found) {
            throw new ListenerNotFoundException("Listener not registered");
        }
    }

    public void removeNotificationListener(NotificationListener listener, NotificationFilter filter, Object handback)
            throws ListenerNotFoundException {
        synchronized (listeners) {
            for (int i = 0; i < listeners.size(); i++) {
                Object[] entry = listeners.get(i);
                if (entry[0] == listener && entry[1] == filter && entry[2] == handback) {
                    listeners.remove(i);
                    return;
                }
            }
        }
        throw new ListenerNotFoundException("Listener not registered");
    }

    public MBeanNotificationInfo[] getNotificationInfo() {
        return new MBeanNotificationInfo[] {new MBeanNotificationInfo(
                new String[] {MemoryNotificationInfo.MEMORY_THRESHOLD_EXCEEDED,
                        MemoryNotificationInfo.MEMORY_COLLECTION_THRESHOLD_EXCEEDED},
                "javax.management.Notification", "Memory Notification")};
    }

    /** Hands the notification to each listener whose filter takes it; a listener's failure is its own. */
    void sendNotification(Notification notification) {
        Object[][] current;
        synchronized (listeners) {
            current = listeners.toArray(new Object[listeners.size()][]);
        }
        for (Object[] entry : current) {
            NotificationFilter filter = (NotificationFilter) entry[1];
            try {
                if (filter == null || filter.isNotificationEnabled(notification)) {
                    ((NotificationListener) entry[0]).handleNotification(notification, entry[2]);
                }
            } catch (RuntimeException e) {
                // a failing listener does not keep the others from their notification
            }
        }
    }

    private native void createMemoryManagersImpl();

    private native MemoryUsage getNonHeapMemoryUsageImpl();

    private native long getHeapInitialSize();

    private native long getNonHeapInitialSize();

    private native int getObjectPendingFinalizationCountImpl();

    private native boolean isVerboseImpl();

    private native void setVerboseImpl(boolean value);
}
