// expected: vm
// The memory beans: the managers and pools, the collection count of the full collector, and
// the threshold notifications: one when allocation crosses the usage threshold, none more
// until the threshold is set again above the usage, and one for a collection that leaves the
// usage above the collection-usage threshold.
import java.lang.management.GarbageCollectorMXBean;
import java.lang.management.ManagementFactory;
import java.lang.management.MemoryMXBean;
import java.lang.management.MemoryManagerMXBean;
import java.lang.management.MemoryNotificationInfo;
import java.lang.management.MemoryPoolMXBean;
import java.util.ArrayList;
import java.util.List;

import javax.management.Notification;
import javax.management.NotificationEmitter;
import javax.management.NotificationListener;
import javax.management.openmbean.CompositeData;

import norq.lang.management.GarbageCollectorMXBeanImpl;
import norq.lang.management.MemoryMXBeanImpl;

public class MemoryBeans {
    static final List<Notification> received = new ArrayList<Notification>();
    static final List<byte[]> kept = new ArrayList<byte[]>();

    // System.gc collects only when a collection is due here; runFinalization always collects.
    static void collect() {
        Runtime.getRuntime().runFinalization();
    }

    static void allocate(int kilobytes) {
        for (int i = 0; i < kilobytes / 16; i++) {
            kept.add(new byte[16 * 1024]);
        }
    }

    static Notification await(int count) throws InterruptedException {
        long deadline = System.currentTimeMillis() + 120000;
        synchronized (received) {
            while (received.size() < count && System.currentTimeMillis() < deadline) {
                received.wait(1000);
            }
            return received.size() < count ? null : received.get(count - 1);
        }
    }

    static void show(String what, Notification n) {
        if (n == null) {
            System.out.println(what + ": none arrived");
            return;
        }
        MemoryNotificationInfo info = MemoryNotificationInfo.from((CompositeData) n.getUserData());
        System.out.println(what + ": " + n.getType() + " pool " + info.getPoolName() + ", count " + info.getCount()
                + ", used above threshold " + (info.getUsage().getUsed() > 0));
    }

    public static void main(String[] args) throws Exception {
        MemoryMXBean memory = ManagementFactory.getMemoryMXBean();
        for (MemoryManagerMXBean manager : ManagementFactory.getMemoryManagerMXBeans()) {
            System.out.println("manager " + manager.getName() + " valid " + manager.isValid() + " collector "
                    + (manager instanceof GarbageCollectorMXBean) + " pools " + manager.getMemoryPoolNames()[0]);
        }
        GarbageCollectorMXBean full = null;
        for (GarbageCollectorMXBean collector : ManagementFactory.getGarbageCollectorMXBeans()) {
            if (collector.getName().startsWith("Full")) {
                full = collector;
            } else {
                // Young collections: how many ran by now depends on start-up's allocation.
                System.out.println(collector.getName() + " collections counted " + (collector.getCollectionCount() >= 0)
                        + ", time known " + (collector.getCollectionTime() >= 0));
            }
        }
        long before = full.getCollectionCount();
        collect();
        System.out.println("a collection counted by " + full.getName() + ": " + (full.getCollectionCount() > before)
                + ", time known " + (full.getCollectionTime() >= 0));
        GarbageCollectorMXBean nativeCounts = new GarbageCollectorMXBeanImpl("Native", 3, (MemoryMXBeanImpl) memory);
        System.out.println("Native collections " + nativeCounts.getCollectionCount() + ", time "
                + nativeCounts.getCollectionTime());

        MemoryPoolMXBean heap = null;
        for (MemoryPoolMXBean pool : ManagementFactory.getMemoryPoolMXBeans()) {
            System.out.println("pool " + pool.getName() + " " + pool.getType() + " usage threshold supported "
                    + pool.isUsageThresholdSupported());
            if (pool.isUsageThresholdSupported()) {
                heap = pool;
            }
        }
        System.out.println("threshold 0 never exceeded: " + !heap.isUsageThresholdExceeded());

        ((NotificationEmitter) memory).addNotificationListener(new NotificationListener() {
            public void handleNotification(Notification notification, Object handback) {
                synchronized (received) {
                    received.add(notification);
                    received.notifyAll();
                }
            }
        }, null, null);

        collect();
        heap.setUsageThreshold(heap.getUsage().getUsed() + 256 * 1024);
        allocate(1024);
        show("first crossing", await(1));
        allocate(512);
        System.out.println("after more allocation: exceeded " + heap.isUsageThresholdExceeded() + ", count "
                + heap.getUsageThresholdCount());
        heap.setUsageThreshold(1024);
        System.out.println("lowered below the usage: still exceeded " + heap.isUsageThresholdExceeded()
                + ", count " + heap.getUsageThresholdCount());

        collect();
        heap.setUsageThreshold(heap.getUsage().getUsed() + 256 * 1024);
        System.out.println("raised above the usage: exceeded " + heap.isUsageThresholdExceeded());
        allocate(1024);
        show("second crossing", await(2));

        heap.setUsageThreshold(0);
        heap.setCollectionUsageThreshold(1);
        collect();
        show("collection", await(3));
        System.out.println("collection threshold exceeded " + heap.isCollectionUsageThresholdExceeded() + ", count "
                + heap.getCollectionUsageThresholdCount());
        synchronized (received) {
            System.out.println("notifications " + received.size() + ", kept " + kept.size());
        }
    }
}
