/*
 * A bounded blocking queue in a circular array, guarded by one ReentrantLock (fair on request:
 * then waiting threads proceed in arrival order) with the conditions notEmpty and notFull.
 * Iterators work on a snapshot taken when they are made; their remove takes that very element
 * out of the queue if it is still there. The serialized form is the default one of the fields.
 */
package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;

public class ArrayBlockingQueue<E> extends AbstractQueue<E> implements BlockingQueue<E>, java.io.Serializable {
    private static final long serialVersionUID = -817911632652898426L;

    private final Object[] items;
    private int takeIndex; // the next element to take
    private int putIndex;  // the next free slot
    private int count;
    private final ReentrantLock lock;
    private final Condition notEmpty;
    private final Condition notFull;

    public ArrayBlockingQueue(int capacity) {
        this(capacity, false);
    }

    public ArrayBlockingQueue(int capacity, boolean fair) {
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        items = new Object[capacity];
        lock = new ReentrantLock(fair);
        notEmpty = lock.newCondition();
        notFull = lock.newCondition();
    }

    public ArrayBlockingQueue(int capacity, boolean fair, Collection<? extends E> c) {
        this(capacity, fair);
        lock.lock();
        try {
            for (E e : c) {
                if (e == null) {
                    throw new NullPointerException();
                }
                if (count == items.length) {
                    throw new IllegalArgumentException();
                }
                insert(e);
            }
        } finally {
            lock.unlock();
        }
    }

    private int inc(int i) {
        return ++i == items.length ? 0 : i;
    }

    /** The caller holds the lock and there is room. */
    private void insert(E e) {
        items[putIndex] = e;
        putIndex = inc(putIndex);
        count++;
        notEmpty.signal();
    }

    /** The caller holds the lock and the queue is not empty. */
    private E extract() {
        E x = (E) items[takeIndex];
        items[takeIndex] = null;
        takeIndex = inc(takeIndex);
        count--;
        notFull.signal();
        return x;
    }

    /** Removes the element at index i, closing the gap; the caller holds the lock. */
    private void removeAt(int i) {
        if (i == takeIndex) {
            items[takeIndex] = null;
            takeIndex = inc(takeIndex);
        } else {
            for (;;) {
                int next = inc(i);
                if (next == putIndex) {
                    items[i] = null;
                    putIndex = i;
                    break;
                }
                items[i] = items[next];
                i = next;
            }
        }
        count--;
        notFull.signal();
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        lock.lock();
        try {
            if (count == items.length) {
                return false;
            }
            insert(e);
            return true;
        } finally {
            lock.unlock();
        }
    }

    public void put(E e) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        lock.lockInterruptibly();
        try {
            while (count == items.length) {
                notFull.await();
            }
            insert(e);
        } finally {
            lock.unlock();
        }
    }

    public boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        long nanos = unit.toNanos(timeout);
        lock.lockInterruptibly();
        try {
            while (count == items.length) {
                if (nanos <= 0) {
                    return false;
                }
                nanos = notFull.awaitNanos(nanos);
            }
            insert(e);
            return true;
        } finally {
            lock.unlock();
        }
    }

    public E poll() {
        lock.lock();
        try {
            return count == 0 ? null : extract();
        } finally {
            lock.unlock();
        }
    }

    public E take() throws InterruptedException {
        lock.lockInterruptibly();
        try {
            while (count == 0) {
                notEmpty.await();
            }
            return extract();
        } finally {
            lock.unlock();
        }
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        lock.lockInterruptibly();
        try {
            while (count == 0) {
                if (nanos <= 0) {
                    return null;
                }
                nanos = notEmpty.awaitNanos(nanos);
            }
            return extract();
        } finally {
            lock.unlock();
        }
    }

    public E peek() {
        lock.lock();
        try {
            return count == 0 ? null : (E) items[takeIndex];
        } finally {
            lock.unlock();
        }
    }

    public int size() {
        lock.lock();
        try {
            return count;
        } finally {
            lock.unlock();
        }
    }

    public int remainingCapacity() {
        lock.lock();
        try {
            return items.length - count;
        } finally {
            lock.unlock();
        }
    }

    public boolean remove(Object o) {
        if (o == null) {
            return false;
        }
        lock.lock();
        try {
            for (int i = takeIndex, k = 0; k < count; i = inc(i), k++) {
                if (o.equals(items[i])) {
                    removeAt(i);
                    return true;
                }
            }
            return false;
        } finally {
            lock.unlock();
        }
    }

    /** Removes the very object (by identity), for iterators. */
    private void removeExact(Object o) {
        lock.lock();
        try {
            for (int i = takeIndex, k = 0; k < count; i = inc(i), k++) {
                if (items[i] == o) {
                    removeAt(i);
                    return;
                }
            }
        } finally {
            lock.unlock();
        }
    }

    public boolean contains(Object o) {
        if (o == null) {
            return false;
        }
        lock.lock();
        try {
            for (int i = takeIndex, k = 0; k < count; i = inc(i), k++) {
                if (o.equals(items[i])) {
                    return true;
                }
            }
            return false;
        } finally {
            lock.unlock();
        }
    }

    public Object[] toArray() {
        lock.lock();
        try {
            Object[] a = new Object[count];
            for (int i = takeIndex, k = 0; k < count; i = inc(i), k++) {
                a[k] = items[i];
            }
            return a;
        } finally {
            lock.unlock();
        }
    }

    public <T> T[] toArray(T[] a) {
        lock.lock();
        try {
            if (a.length < count) {
                a = (T[]) java.lang.reflect.Array.newInstance(a.getClass().getComponentType(), count);
            }
            for (int i = takeIndex, k = 0; k < count; i = inc(i), k++) {
                a[k] = (T) items[i];
            }
            if (a.length > count) {
                a[count] = null;
            }
            return a;
        } finally {
            lock.unlock();
        }
    }

    public String toString() {
        return Snapshots.text(toArray(), this);
    }

    public void clear() {
        lock.lock();
        try {
            for (int i = takeIndex, k = 0; k < count; i = inc(i), k++) {
                items[i] = null;
            }
            count = 0;
            putIndex = 0;
            takeIndex = 0;
            notFull.signalAll();
        } finally {
            lock.unlock();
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
        lock.lock();
        try {
            int n = 0;
            try {
                while (n < maxElements && count > 0) {
                    E x = (E) items[takeIndex];
                    c.add(x);
                    items[takeIndex] = null;
                    takeIndex = inc(takeIndex);
                    count--;
                    n++;
                }
            } finally {
                if (n > 0) {
                    notFull.signalAll();
                }
            }
            return n;
        } finally {
            lock.unlock();
        }
    }

    public Iterator<E> iterator() {
        return new Snapshots.Itr<E>(toArray()) {
            void removeElement(Object o) {
                removeExact(o);
            }
        };
    }
}
