import java.lang.ref.Reference;
import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;

// A WeakReference whose referent is unreachable is cleared by a collection and arrives on its
// queue; one whose referent stays reachable is kept. The queue's own operations: remove and
// poll, and explicit enqueue, which succeeds once.
public class RefWeak {
    static final ReferenceQueue<Object> queue = new ReferenceQueue<Object>();

    // System.gc() collects only when a collection is due here; runFinalization always does.
    static void collect() {
        System.gc();
        Runtime.getRuntime().runFinalization();
    }

    static Object held;
    static Object heldToo;

    static WeakReference<Object> dropped() {
        held = new int[100];
        return new WeakReference<Object>(held, queue);
    }

    static WeakReference<Object> droppedWithoutQueue() {
        heldToo = new StringBuilder("gone");
        return new WeakReference<Object>(heldToo);
    }

    public static void main(String[] args) throws Exception {
        Object strong = new int[10];
        WeakReference<Object> kept = new WeakReference<Object>(strong, queue);
        WeakReference<Object> weak = dropped();
        WeakReference<Object> noQueue = droppedWithoutQueue();
        System.out.println("before: " + (weak.get() == held) + " enqueued " + weak.isEnqueued());
        held = null;
        heldToo = null;
        collect();
        Reference<?> arrived = queue.remove(60000);
        System.out.println("arrived: " + (arrived == weak));
        System.out.println("cleared: " + (weak.get() == null));
        System.out.println("without queue cleared: " + (noQueue.get() == null));
        System.out.println("kept: " + (kept.get() == strong));
        System.out.println("enqueued after remove: " + weak.isEnqueued());
        System.out.println("poll on an empty queue: " + queue.poll());
        System.out.println("remove with time-out on an empty queue: " + queue.remove(10));
        System.out.println("enqueue after remove: " + weak.enqueue());
        System.out.println("enqueue a live one: " + kept.enqueue() + " again: " + kept.enqueue());
        System.out.println("enqueued: " + kept.isEnqueued());
        System.out.println("polled: " + (queue.poll() == kept));
        System.out.println("without queue: " + noQueue.enqueue());
        try {
            queue.remove(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative time-out: " + e.getMessage());
        }
    }
}
