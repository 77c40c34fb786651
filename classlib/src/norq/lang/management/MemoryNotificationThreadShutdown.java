/* A shut-down hook that ends the notification loop of one heap's queue. */
package norq.lang.management;

public class MemoryNotificationThreadShutdown extends Thread {
    private final int id;

    MemoryNotificationThreadShutdown(int id) {
        super("MemoryNotificationThreadShutdown");
        this.id = id;
    }

    public void run() {
        sendShutdownNotification(id);
    }

    private native void sendShutdownNotification(int id);
}
