/*
 * The queue the collector puts cleared references on: it links them through mNext at mHead
 * and notifies mWaitNotify, the same way enqueue does.
 */
package java.lang.ref;

public class ReferenceQueue<T> {
    private Reference<?> mHead;
    private final Object mWaitNotify = new Object();

    public ReferenceQueue() {
    }

    final boolean enqueue(Reference<?> reference) {
        synchronized (mWaitNotify) {
            if (reference.queued) {
                return false;
            }
            reference.queued = true;
            reference.mNext = mHead;
            mHead = reference;
            mWaitNotify.notifyAll();
            return true;
        }
    }

    public Reference<? extends T> poll() {
        synchronized (mWaitNotify) {
            return take();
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
            while (mHead == null) {
                long left = 0;
                if (end != 0) {
                    left = end - System.currentTimeMillis();
                    if (left <= 0) {
                        return null;
                    }
                }
                mWaitNotify.wait(left);
            }
            return take();
        }
    }

    private Reference<? extends T> take() {
        Reference<?> head = mHead;
        if (head == null) {
            return null;
        }
        mHead = head.mNext;
        head.mNext = null;
        head.queue = null;
        return (Reference<? extends T>) head;
    }
}
