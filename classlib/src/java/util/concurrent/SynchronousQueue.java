/*
 * A blocking queue without capacity: each put waits for a take and each take for a put. A
 * thread that finds no partner waits on a node of its own in the queue of its kind (FIFO
 * when fair, else LIFO); a partner arriving later removes the node under the queue's lock,
 * swaps the item in and wakes it. Lock order: the queue's lock, then a node. Serialized form:
 * the documented fields, written fresh (a lock and two wait queues whose kind tells fairness).
 */
package java.util.concurrent;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;
import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Collections;
import java.util.Iterator;
import java.util.concurrent.locks.ReentrantLock;

public class SynchronousQueue<E> extends AbstractQueue<E> implements BlockingQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = -3223113410248163686L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("qlock", ReentrantLock.class),
        new ObjectStreamField("waitingProducers", WaitQueue.class),
        new ObjectStreamField("waitingConsumers", WaitQueue.class),
    };

    /** The serialized stand-ins for the waiting threads, which are never written. */
    static class WaitQueue implements java.io.Serializable {
        private static final long serialVersionUID = -858510627080488182L;
    }

    static class LifoWaitQueue extends WaitQueue {
        private static final long serialVersionUID = -3633113410248163686L;
    }

    static class FifoWaitQueue extends WaitQueue {
        private static final long serialVersionUID = -3623113410248163686L;
    }

    /** A waiting put (isData, item set) or take. */
    private static final class Node {
        Object item;       // a put's element; the element a take receives; guarded by the node's monitor
        boolean done;      // matched; guarded by the node's monitor
        Node next;         // guarded by the queue's lock

        Node(Object item) {
            this.item = item;
        }
    }

    /** The waiting threads of one kind. */
    private static final class Waiters {
        Node head;
        Node tail;

        void add(Node n, boolean fifo) {
            if (head == null) {
                head = tail = n;
            } else if (fifo) {
                tail.next = n;
                tail = n;
            } else {
                n.next = head;
                head = n;
            }
        }

        Node removeFirst() {
            Node n = head;
            if (n != null) {
                head = n.next;
                if (head == null) {
                    tail = null;
                }
                n.next = null;
            }
            return n;
        }

        void remove(Node n) {
            Node prev = null;
            for (Node p = head; p != null; prev = p, p = p.next) {
                if (p == n) {
                    if (prev == null) {
                        head = p.next;
                    } else {
                        prev.next = p.next;
                    }
                    if (tail == p) {
                        tail = prev;
                    }
                    p.next = null;
                    return;
                }
            }
        }
    }

    private boolean fair;
    private transient Object lock = new Object();
    private transient Waiters puts = new Waiters();  // guarded by lock
    private transient Waiters takes = new Waiters(); // guarded by lock

    public SynchronousQueue() {
        this(false);
    }

    public SynchronousQueue(boolean fair) {
        this.fair = fair;
    }

    private static final Object NONE = new Object(); // the result of a transfer that gave up

    /**
     * Hands e to a waiting take (e != null) or takes from a waiting put (e == null), waiting
     * for a partner as long as allowed (nanos < 0: without limit). Answers the element taken,
     * e for a completed put, or NONE after a time-out.
     */
    private Object transfer(Object e, long nanos) throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        boolean isData = e != null;
        Node mine;
        synchronized (lock) {
            Node other = (isData ? takes : puts).removeFirst();
            if (other != null) {
                synchronized (other) {
                    Object x = other.item;
                    other.item = e;
                    other.done = true;
                    other.notify();
                    return isData ? e : x;
                }
            }
            if (nanos == 0) {
                return NONE;
            }
            mine = new Node(e);
            (isData ? puts : takes).add(mine, fair);
        }
        boolean interrupted = false;
        long deadline = nanos > 0 ? System.nanoTime() + nanos : 0L;
        synchronized (mine) {
            while (!mine.done) {
                long left = nanos > 0 ? deadline - System.nanoTime() : 0L;
                if (nanos > 0 && left <= 0) {
                    break;
                }
                try {
                    if (nanos > 0) {
                        TimeUnit.NANOSECONDS.timedWait(mine, left);
                    } else {
                        mine.wait();
                    }
                } catch (InterruptedException ex) {
                    interrupted = true;
                    break;
                }
            }
        }
        synchronized (lock) {
            synchronized (mine) {
                if (mine.done) {
                    if (interrupted) {
                        Thread.currentThread().interrupt(); // matched all the same
                    }
                    return isData ? e : mine.item;
                }
                (isData ? puts : takes).remove(mine);
            }
        }
        if (interrupted) {
            throw new InterruptedException();
        }
        return NONE;
    }

    public void put(E o) throws InterruptedException {
        if (o == null) {
            throw new NullPointerException();
        }
        transfer(o, -1L);
    }

    public boolean offer(E o, long timeout, TimeUnit unit) throws InterruptedException {
        if (o == null) {
            throw new NullPointerException();
        }
        long nanos = unit.toNanos(timeout);
        return transfer(o, nanos <= 0 ? 0L : nanos) != NONE;
    }

    /** Succeeds only when a take is waiting. */
    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        try {
            return transfer(e, 0L) != NONE;
        } catch (InterruptedException ex) {
            Thread.currentThread().interrupt();
            return false;
        }
    }

    public E take() throws InterruptedException {
        return (E) transfer(null, -1L);
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        Object x = transfer(null, nanos <= 0 ? 0L : nanos);
        return x == NONE ? null : (E) x;
    }

    /** Succeeds only when a put is waiting. */
    public E poll() {
        try {
            Object x = transfer(null, 0L);
            return x == NONE ? null : (E) x;
        } catch (InterruptedException ex) {
            Thread.currentThread().interrupt();
            return null;
        }
    }

    public boolean isEmpty() {
        return true;
    }

    public int size() {
        return 0;
    }

    public int remainingCapacity() {
        return 0;
    }

    public void clear() {
    }

    public boolean contains(Object o) {
        return false;
    }

    public boolean remove(Object o) {
        return false;
    }

    public boolean containsAll(Collection<?> c) {
        return c.isEmpty();
    }

    public boolean removeAll(Collection<?> c) {
        return false;
    }

    public boolean retainAll(Collection<?> c) {
        return false;
    }

    public E peek() {
        return null;
    }

    public Iterator<E> iterator() {
        return Collections.<E>emptyList().iterator();
    }

    public Object[] toArray() {
        return new Object[0];
    }

    public <T> T[] toArray(T[] a) {
        if (a.length > 0) {
            a[0] = null;
        }
        return a;
    }

    public int drainTo(Collection<? super E> c) {
        return drainTo(c, Integer.MAX_VALUE);
    }

    public int drainTo(Collection<? super E> c, int maxElements) {
        if (c == null) {
            throw new NullPointerException();
        }
        if (c == this) {
            throw new IllegalArgumentException();
        }
        int n = 0;
        E e;
        while (n < maxElements && (e = poll()) != null) {
            c.add(e);
            n++;
        }
        return n;
    }

    private void writeObject(ObjectOutputStream s) throws IOException {
        ObjectOutputStream.PutField fields = s.putFields();
        fields.put("qlock", new ReentrantLock(fair));
        fields.put("waitingProducers", fair ? new FifoWaitQueue() : new LifoWaitQueue());
        fields.put("waitingConsumers", fair ? new FifoWaitQueue() : new LifoWaitQueue());
        s.writeFields();
    }

    private void readObject(ObjectInputStream s) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = s.readFields();
        fair = fields.get("waitingProducers", null) instanceof FifoWaitQueue;
        lock = new Object();
        puts = new Waiters();
        takes = new Waiters();
    }
}
