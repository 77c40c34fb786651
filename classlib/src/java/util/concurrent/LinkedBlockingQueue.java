/*
 * A blocking queue of linked nodes, bounded by its capacity. Puts and takes go through two
 * monitors (putLock at the tail, takeLock at the head) so that they do not exclude each other;
 * the element count is atomic, and its old value tells who must be woken: a put into an empty
 * queue wakes a taker, a take from a full one a putter, and each woken thread wakes the next
 * of its kind while more can proceed. A waiter interrupted after a wake-up passes it on.
 * Operations on the whole queue take both monitors, putLock first.
 *
 * The head node is a dummy whose item is null; the first element is in head.next.
 * Iterators are weakly consistent: they follow the links and never throw
 * ConcurrentModificationException. Serialized form: the documented fields (capacity, count,
 * the two locks and their conditions), then each element and a null.
 */
package java.util.concurrent;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;
import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;

public class LinkedBlockingQueue<E> extends AbstractQueue<E> implements BlockingQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = -6903933977591709194L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("capacity", Integer.TYPE),
        new ObjectStreamField("count", AtomicInteger.class),
        new ObjectStreamField("notEmpty", Condition.class),
        new ObjectStreamField("notFull", Condition.class),
        new ObjectStreamField("putLock", ReentrantLock.class),
        new ObjectStreamField("takeLock", ReentrantLock.class),
    };

    static final class Node<E> {
        E item;       // null once taken
        Node<E> next;

        Node(E item) {
            this.item = item;
        }
    }

    private int capacity;                       // set once, also by readObject
    private transient AtomicInteger count;
    private transient Node<E> head;             // guarded by takeLock
    private transient Node<E> last;             // guarded by putLock
    private transient Object takeLock;
    private transient Object putLock;

    public LinkedBlockingQueue() {
        this(Integer.MAX_VALUE);
    }

    public LinkedBlockingQueue(int capacity) {
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        this.capacity = capacity;
        init();
    }

    public LinkedBlockingQueue(Collection<? extends E> c) {
        this(Integer.MAX_VALUE);
        synchronized (putLock) {
            int n = 0;
            for (E e : c) {
                if (e == null) {
                    throw new NullPointerException();
                }
                if (n == capacity) {
                    throw new IllegalStateException("Queue full");
                }
                enqueue(new Node<E>(e));
                n++;
            }
            count.set(n);
        }
    }

    private void init() {
        count = new AtomicInteger();
        takeLock = new Object();
        putLock = new Object();
        last = head = new Node<E>(null);
    }

    // ---------------------------------------------------------------- the links

    /** Appends; the caller holds putLock. */
    private void enqueue(Node<E> node) {
        last.next = node;
        last = node;
    }

    /** Takes the first element; the caller holds takeLock and the queue is not empty. */
    private E dequeue() {
        Node<E> first = head.next;
        head = first;
        E x = first.item;
        first.item = null;
        return x;
    }

    private void signalNotEmpty() {
        synchronized (takeLock) {
            takeLock.notify();
        }
    }

    private void signalNotFull() {
        synchronized (putLock) {
            putLock.notify();
        }
    }

    /** Waits on a monitor the caller holds; an interrupt passes on a wake-up it may have taken. */
    private static void await(Object monitor, long nanos) throws InterruptedException {
        try {
            if (nanos < 0) {
                monitor.wait();
            } else {
                TimeUnit.NANOSECONDS.timedWait(monitor, nanos);
            }
        } catch (InterruptedException e) {
            monitor.notify();
            throw e;
        }
    }

    // ---------------------------------------------------------------- putting

    public void put(E e) throws InterruptedException {
        offer(e, -1L);
    }

    public boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        return offer(e, nanos < 0 ? 0 : nanos);
    }

    /** nanos < 0: wait as long as it takes. */
    private boolean offer(E e, long nanos) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        Node<E> node = new Node<E>(e);
        int c;
        synchronized (putLock) {
            long deadline = nanos > 0 ? System.nanoTime() + nanos : 0L;
            while (count.get() == capacity) {
                if (nanos == 0) {
                    return false;
                }
                long left = nanos < 0 ? -1L : deadline - System.nanoTime();
                if (nanos > 0 && left <= 0) {
                    return false;
                }
                await(putLock, left);
            }
            enqueue(node);
            c = count.getAndIncrement();
            if (c + 1 < capacity) {
                putLock.notify();
            }
        }
        if (c == 0) {
            signalNotEmpty();
        }
        return true;
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        if (count.get() == capacity) {
            return false;
        }
        int c;
        synchronized (putLock) {
            if (count.get() == capacity) {
                return false;
            }
            enqueue(new Node<E>(e));
            c = count.getAndIncrement();
            if (c + 1 < capacity) {
                putLock.notify();
            }
        }
        if (c == 0) {
            signalNotEmpty();
        }
        return true;
    }

    // ---------------------------------------------------------------- taking

    public E take() throws InterruptedException {
        return poll(-1L);
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        return poll(nanos < 0 ? 0 : nanos);
    }

    /** nanos < 0: wait as long as it takes. */
    private E poll(long nanos) throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        E x;
        int c;
        synchronized (takeLock) {
            long deadline = nanos > 0 ? System.nanoTime() + nanos : 0L;
            while (count.get() == 0) {
                if (nanos == 0) {
                    return null;
                }
                long left = nanos < 0 ? -1L : deadline - System.nanoTime();
                if (nanos > 0 && left <= 0) {
                    return null;
                }
                await(takeLock, left);
            }
            x = dequeue();
            c = count.getAndDecrement();
            if (c > 1) {
                takeLock.notify();
            }
        }
        if (c == capacity) {
            signalNotFull();
        }
        return x;
    }

    public E poll() {
        if (count.get() == 0) {
            return null;
        }
        E x;
        int c;
        synchronized (takeLock) {
            if (count.get() == 0) {
                return null;
            }
            x = dequeue();
            c = count.getAndDecrement();
            if (c > 1) {
                takeLock.notify();
            }
        }
        if (c == capacity) {
            signalNotFull();
        }
        return x;
    }

    public E peek() {
        if (count.get() == 0) {
            return null;
        }
        synchronized (takeLock) {
            Node<E> first = head.next;
            return first == null ? null : first.item;
        }
    }

    // ---------------------------------------------------------------- the whole queue

    public int size() {
        return count.get();
    }

    public int remainingCapacity() {
        return capacity - count.get();
    }

    /** Unlinks node p after trail; the caller holds both locks. */
    private void unlink(Node<E> p, Node<E> trail) {
        p.item = null;
        trail.next = p.next;
        if (last == p) {
            last = trail;
        }
        if (count.getAndDecrement() == capacity) {
            putLock.notify();
        }
    }

    public boolean remove(Object o) {
        if (o == null) {
            return false;
        }
        synchronized (putLock) {
            synchronized (takeLock) {
                for (Node<E> trail = head, p = trail.next; p != null; trail = p, p = p.next) {
                    if (o.equals(p.item)) {
                        unlink(p, trail);
                        return true;
                    }
                }
                return false;
            }
        }
    }

    public boolean contains(Object o) {
        if (o == null) {
            return false;
        }
        synchronized (putLock) {
            synchronized (takeLock) {
                for (Node<E> p = head.next; p != null; p = p.next) {
                    if (o.equals(p.item)) {
                        return true;
                    }
                }
                return false;
            }
        }
    }

    public Object[] toArray() {
        synchronized (putLock) {
            synchronized (takeLock) {
                Object[] a = new Object[count.get()];
                int k = 0;
                for (Node<E> p = head.next; p != null; p = p.next) {
                    a[k++] = p.item;
                }
                return a;
            }
        }
    }

    public <T> T[] toArray(T[] a) {
        synchronized (putLock) {
            synchronized (takeLock) {
                int size = count.get();
                if (a.length < size) {
                    a = (T[]) java.lang.reflect.Array.newInstance(a.getClass().getComponentType(), size);
                }
                int k = 0;
                for (Node<E> p = head.next; p != null; p = p.next) {
                    a[k++] = (T) p.item;
                }
                if (a.length > k) {
                    a[k] = null;
                }
                return a;
            }
        }
    }

    public String toString() {
        Object[] a = toArray();
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < a.length; i++) {
            if (i > 0) {
                b.append(", ");
            }
            b.append(a[i] == this ? "(this Collection)" : String.valueOf(a[i]));
        }
        return b.append(']').toString();
    }

    public void clear() {
        synchronized (putLock) {
            synchronized (takeLock) {
                Node<E> h = head;
                for (Node<E> p = h.next; p != null; p = p.next) {
                    p.item = null;
                }
                h.next = null;
                last = h;
                if (count.getAndSet(0) == capacity) {
                    putLock.notifyAll();
                }
            }
        }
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
        if (maxElements <= 0) {
            return 0;
        }
        boolean wasFull = false;
        int n = 0;
        synchronized (takeLock) {
            int available = Math.min(maxElements, count.get());
            try {
                while (n < available) {
                    c.add(head.next.item);
                    dequeue();
                    n++;
                }
            } finally {
                if (n > 0) {
                    wasFull = count.getAndAdd(-n) == capacity;
                    if (count.get() > 0) {
                        takeLock.notify();
                    }
                }
            }
        }
        if (wasFull) {
            synchronized (putLock) {
                putLock.notifyAll();
            }
        }
        return n;
    }

    // ---------------------------------------------------------------- iteration

    public Iterator<E> iterator() {
        return new Itr();
    }

    /** Walks the links from the head; holds the next element so that hasNext stays true once answered. */
    private final class Itr implements Iterator<E> {
        private Node<E> current;  // node of nextItem
        private E nextItem;
        private Node<E> lastRet;

        Itr() {
            synchronized (putLock) {
                synchronized (takeLock) {
                    advanceFrom(head);
                }
            }
        }

        /**
         * The first live node after p; the caller holds both locks. Taken and removed nodes keep
         * their links, which lead back into the queue.
         */
        private void advanceFrom(Node<E> p) {
            Node<E> n = p.next;
            while (n != null && n.item == null) {
                n = n.next;
            }
            current = n;
            nextItem = n == null ? null : n.item;
        }

        public boolean hasNext() {
            return current != null;
        }

        public E next() {
            synchronized (putLock) {
                synchronized (takeLock) {
                    if (current == null) {
                        throw new NoSuchElementException();
                    }
                    E x = nextItem;
                    lastRet = current;
                    advanceFrom(current);
                    return x;
                }
            }
        }

        public void remove() {
            if (lastRet == null) {
                throw new IllegalStateException();
            }
            synchronized (putLock) {
                synchronized (takeLock) {
                    Node<E> node = lastRet;
                    lastRet = null;
                    for (Node<E> trail = head, p = trail.next; p != null; trail = p, p = p.next) {
                        if (p == node) {
                            unlink(p, trail);
                            break;
                        }
                    }
                }
            }
        }
    }

    // ---------------------------------------------------------------- serialization

    private void writeObject(ObjectOutputStream s) throws IOException {
        synchronized (putLock) {
            synchronized (takeLock) {
                ReentrantLock take = new ReentrantLock();
                ReentrantLock put = new ReentrantLock();
                ObjectOutputStream.PutField fields = s.putFields();
                fields.put("capacity", capacity);
                fields.put("count", new AtomicInteger(count.get()));
                fields.put("notEmpty", take.newCondition());
                fields.put("notFull", put.newCondition());
                fields.put("putLock", put);
                fields.put("takeLock", take);
                s.writeFields();
                for (Node<E> p = head.next; p != null; p = p.next) {
                    s.writeObject(p.item);
                }
                s.writeObject(null);
            }
        }
    }

    private void readObject(ObjectInputStream s) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = s.readFields();
        capacity = fields.get("capacity", Integer.MAX_VALUE);
        if (capacity <= 0) {
            throw new java.io.InvalidObjectException("capacity");
        }
        init();
        for (;;) {
            E item = (E) s.readObject();
            if (item == null) {
                break;
            }
            add(item);
        }
    }
}
