/*
 * The queue the collector puts cleared references on. The list (mHead, linked through each
 * reference's mNext) changes only inside the natives, under mWaitNotify's monitor; enqueue
 * notifies every thread waiting on mWaitNotify.
 */
package java.lang.ref;

public class ReferenceQueue<T> {
    private Reference<?> mHead;
    private final Object mWaitNotify = new Object();

    public ReferenceQueue() {
    }

    final boolean enqueue(Reference<?> reference) {
        return enqueue(reference, this);
    }

    public Reference<? extends T> poll() {
        synchronized (mWaitNotify) {
            return (Reference<? extends T>) dequeue(this);
        }
    }

    public Reference<? extends T> remove() throws InterruptedException {
        return remove(0);
    }

    public Reference<? extends T> remove(long timeout) throws InterruptedException {
        if (timeout < 0) {
            throw new IllegalArgumentException("Negative timeout value");
        }
        synchronized (mWaitNotify) {
            long end = timeout == 0 ? 0 : System.currentTimeMillis() + timeout;
            for (;;) {
                Reference<?> head = dequeue(this);
                if (head != null) {
                    return (Reference<? extends T>) head;
                }
                long left = 0;
                if (end != 0) {
                    left = end - System.currentTimeMillis();
                    if (left <= 0) {
                        return null;
                    }
                }
                mWaitNotify.wait(left);
            }
        }
    }

    private static native boolean enqueue(Reference<?> reference, ReferenceQueue<?> queue);

    private static native Reference<?> dequeue(ReferenceQueue<?> queue);
}
