package gc;

import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;

/** References and queues made for the collector tests. */
public class Refs {
    public static ReferenceQueue<Object> newQueue() {
        return new ReferenceQueue<Object>();
    }

    public static WeakReference<Object> newWeak(Object referent, ReferenceQueue<Object> queue) {
        return new WeakReference<Object>(referent, queue);
    }
}
