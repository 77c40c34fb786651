/* Runs the notification loop of one heap's queue and turns its entries into notifications. */
package norq.lang.management;

import java.lang.management.MemoryNotificationInfo;
import java.lang.management.MemoryUsage;

import javax.management.Notification;

public class MemoryNotificationThread extends Thread {
    private final MemoryMXBeanImpl memory;
    private final int id;

    MemoryNotificationThread(MemoryMXBeanImpl memory, int id) {
        super("MemoryNotificationThread");
        this.memory = memory;
        this.id = id;
    }

    private boolean started; // the loop's queue is registered with its heap

    public void run() {
        processNotificationLoop(id);
    }

    private synchronized void loopStarted() {
        started = true;
        notifyAll();
    }

    /** Waits until the loop has registered its queue (or the thread has ended). */
    synchronized void awaitStarted() {
        boolean interrupted = false;
        while (!started && isAlive()) {
            try {
                wait(100);
            } catch (InterruptedException e) {
                interrupted = true;
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private void dispatchNotificationHelper(long init, long used, long committed, long max, long count,
            long sequence, boolean collection) {
        MemoryUsage usage = new MemoryUsage(init, used, committed, max);
        MemoryNotificationInfo info = new MemoryNotificationInfo(MemoryMXBeanImpl.HEAP_POOL, usage, count);
        Notification notification = new Notification(
                collection ? MemoryNotificationInfo.MEMORY_COLLECTION_THRESHOLD_EXCEEDED
                        : MemoryNotificationInfo.MEMORY_THRESHOLD_EXCEEDED,
                "java.lang:type=Memory", sequence,
                collection ? "Memory usage exceeds collection usage threshold" : "Memory usage exceeds usage threshold");
        notification.setUserData(new MemoryNotificationData(info));
        memory.sendNotification(notification);
    }

    private native void processNotificationLoop(int id);
}
