/*
 * An unbounded blocking queue of delayed elements: only an element whose delay has run out
 * can be taken, the one that ran out first. One monitor guards the priority queue; takers
 * wait on it for the head's delay. A new head wakes every taker to look again; a taker that
 * takes or gives up while elements remain wakes the next one. Iterators work on a snapshot.
 */
package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.Collection;
import java.util.Iterator;
import java.util.PriorityQueue;

public class DelayQueue<E extends Delayed> extends AbstractQueue<E> implements BlockingQueue<E> {
    private final transient Object lock = new Object();
    private final PriorityQueue<E> q = new PriorityQueue<E>();

    public DelayQueue() {
    }

    public DelayQueue(Collection<? extends E> c) {
        addAll(c);
    }

    public boolean add(E e) {
        return offer(e);
    }

    public boolean offer(E e) {
        synchronized (lock) {
            E first = q.peek();
            q.offer(e);
            if (first == null || e.compareTo(first) < 0) {
                lock.notifyAll();
            }
            return true;
        }
    }

    public void put(E e) {
        offer(e);
    }

    public boolean offer(E e, long timeout, TimeUnit unit) {
        return offer(e);
    }

    /** The head if its delay has run out; the caller holds the lock. */
    private E pollExpired() {
        E first = q.peek();
        if (first == null || first.getDelay(TimeUnit.NANOSECONDS) > 0) {
            return null;
        }
        E x = q.poll();
        if (q.size() != 0) {
            lock.notify();
        }
        return x;
    }

    public E poll() {
        synchronized (lock) {
            return pollExpired();
        }
    }

    public E take() throws InterruptedException {
        synchronized (lock) {
            try {
                for (;;) {
                    E first = q.peek();
                    if (first == null) {
                        lock.wait();
                        continue;
                    }
                    long delay = first.getDelay(TimeUnit.NANOSECONDS);
                    if (delay <= 0) {
                        return pollExpired();
                    }
                    TimeUnit.NANOSECONDS.timedWait(lock, delay);
                }
            } catch (InterruptedException e) {
                lock.notify();
                throw e;
            }
        }
    }

    public E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long nanos = unit.toNanos(timeout);
        synchronized (lock) {
            long deadline = System.nanoTime() + nanos;
            try {
                for (;;) {
                    E first = q.peek();
                    long left = deadline - System.nanoTime();
                    if (first != null) {
                        long delay = first.getDelay(TimeUnit.NANOSECONDS);
                        if (delay <= 0) {
                            return pollExpired();
                        }
                        if (left <= 0) {
                            lock.notify(); // let a waiter without a time-out watch the head
                            return null;
                        }
                        TimeUnit.NANOSECONDS.timedWait(lock, Math.min(delay, left));
                    } else {
                        if (left <= 0) {
                            return null;
                        }
                        TimeUnit.NANOSECONDS.timedWait(lock, left);
                    }
                }
            } catch (InterruptedException e) {
                lock.notify();
                throw e;
            }
        }
    }

    /** The head, expired or not. */
    public E peek() {
        synchronized (lock) {
            return q.peek();
        }
    }

    public int size() {
        synchronized (lock) {
            return q.size();
        }
    }

    public int drainTo(Collection<? super E> c) {
        return drainTo(c, Integer.MAX_VALUE);
    }

    /** Moves the expired elements only. */
    public int drainTo(Collection<? super E> c, int maxElements) {
        if (c == null) {
            throw new NullPointerException();
        }
        if (c == this) {
            throw new IllegalArgumentException();
        }
        synchronized (lock) {
            int n = 0;
            while (n < maxElements) {
                E first = q.peek();
                if (first == null || first.getDelay(TimeUnit.NANOSECONDS) > 0) {
                    break;
                }
                c.add(q.poll());
                n++;
            }
            return n;
        }
    }

    public void clear() {
        synchronized (lock) {
            q.clear();
        }
    }

    public int remainingCapacity() {
        return Integer.MAX_VALUE;
    }

    public Object[] toArray() {
        synchronized (lock) {
            return q.toArray();
        }
    }

    public <T> T[] toArray(T[] a) {
        synchronized (lock) {
            return q.toArray(a);
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            return q.remove(o);
        }
    }

    private void removeExact(Object o) {
        synchronized (lock) {
            for (Iterator<E> it = q.iterator(); it.hasNext();) {
                if (it.next() == o) {
                    it.remove();
                    return;
                }
            }
        }
    }

    /** Over a snapshot of all elements, expired or not, in no particular order. */
    public Iterator<E> iterator() {
        return new Snapshots.Itr<E>(toArray()) {
            void removeElement(Object o) {
                removeExact(o);
            }
        };
    }
}
