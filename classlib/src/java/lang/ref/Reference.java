/*
 * The superclass of the reference kinds. The collector owns `target` (the referent's address,
 * declared int so that it is no strong reference), `link`, `mNext` and `state`; the VM reaches
 * all six fields by name, so their names, types and order are fixed.
 */
package java.lang.ref;

public abstract class Reference<T> {
    private int target;
    private int link;
    Reference<?> mNext;
    private int state;    // non-zero once the collector has cleared or enqueued this reference
    ReferenceQueue<? super T> queue;
    boolean queued;

    Reference(T referent) {
        this(referent, null);
    }

    Reference(T referent, ReferenceQueue<? super T> queue) {
        setTarget(referent, queue);
    }

    public T get() {
        return (T) getTarget();
    }

    public void clear() {
        setTarget(null, queue);
    }

    public boolean isEnqueued() {
        return queued;
    }

    public boolean enqueue() {
        ReferenceQueue<? super T> q = queue;
        return q != null && q.enqueue(this);
    }

    private native void setTarget(Object referent, ReferenceQueue<?> queue);

    private native Object getTarget();
}
