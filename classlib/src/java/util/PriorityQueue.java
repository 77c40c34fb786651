/*
 * An unbounded queue over a binary heap in an array: queue[0] is the least element and every
 * queue[i] is no greater than its children queue[2i+1] and queue[2i+2]. Iteration walks the
 * array; an element that iterator removal lifts past the cursor is visited afterwards.
 */
package java.util;

public class PriorityQueue<E> extends AbstractQueue<E> implements java.io.Serializable {
    private static final long serialVersionUID = -7720805057305804111L;

    private static final int DEFAULT_CAPACITY = 11;

    private transient Object[] queue;
    private int size;
    private final Comparator<? super E> comparator;
    private transient int modCount;

    public PriorityQueue() {
        this(DEFAULT_CAPACITY, null);
    }

    public PriorityQueue(int initialCapacity) {
        this(initialCapacity, null);
    }

    public PriorityQueue(int initialCapacity, Comparator<? super E> comparator) {
        if (initialCapacity < 1) {
            throw new IllegalArgumentException();
        }
        this.queue = new Object[initialCapacity];
        this.comparator = comparator;
    }

    public PriorityQueue(Collection<? extends E> c) {
        if (c instanceof SortedSet<?>) {
            comparator = (Comparator<? super E>) ((SortedSet<? extends E>) c).comparator();
        } else if (c instanceof PriorityQueue<?>) {
            comparator = (Comparator<? super E>) ((PriorityQueue<? extends E>) c).comparator();
        } else {
            comparator = null;
        }
        fill(c);
    }

    public PriorityQueue(PriorityQueue<? extends E> c) {
        comparator = (Comparator<? super E>) c.comparator();
        fill(c);
    }

    public PriorityQueue(SortedSet<? extends E> c) {
        comparator = (Comparator<? super E>) c.comparator();
        fill(c);
    }

    /** Takes c's elements and orders them bottom-up (each parent sifted down, last first). */
    private void fill(Collection<? extends E> c) {
        Object[] elements = c.toArray();
        for (int i = 0; i < elements.length; i++) {
            if (elements[i] == null) {
                throw new NullPointerException();
            }
        }
        queue = elements.length == 0 ? new Object[1] : Arrays.copyOf(elements, elements.length, Object[].class);
        size = elements.length;
        for (int i = (size >>> 1) - 1; i >= 0; i--) {
            siftDown(i, queue[i]);
        }
    }

    public Comparator<? super E> comparator() {
        return comparator;
    }

    public boolean add(E e) {
        return offer(e);
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        modCount++;
        if (size == queue.length) {
            int grown = size < 64 ? size * 2 + 2 : size + (size >> 1);
            if (grown < 0) {
                throw new OutOfMemoryError();
            }
            queue = Arrays.copyOf(queue, grown);
        }
        siftUp(size, e); // a comparison that throws leaves the queue as it was
        size++;
        return true;
    }

    public E peek() {
        return size == 0 ? null : (E) queue[0];
    }

    public E poll() {
        if (size == 0) {
            return null;
        }
        modCount++;
        E result = (E) queue[0];
        int last = --size;
        Object moved = queue[last];
        queue[last] = null;
        if (last != 0) {
            siftDown(0, moved);
        }
        return result;
    }

    public int size() {
        return size;
    }

    public void clear() {
        modCount++;
        for (int i = 0; i < size; i++) {
            queue[i] = null;
        }
        size = 0;
    }

    private int indexOf(Object o) {
        if (o != null) {
            for (int i = 0; i < size; i++) {
                if (o.equals(queue[i])) {
                    return i;
                }
            }
        }
        return -1;
    }

    public boolean contains(Object o) {
        return indexOf(o) >= 0;
    }

    public boolean remove(Object o) {
        int i = indexOf(o);
        if (i < 0) {
            return false;
        }
        removeAt(i);
        return true;
    }

    /**
     * Removes queue[i]. The last element takes its place and sifts down, or up; when it ends
     * above i it is returned (an iterator at i would pass it by), else null.
     */
    private E removeAt(int i) {
        modCount++;
        int last = --size;
        if (last == i) {
            queue[i] = null;
            return null;
        }
        Object moved = queue[last];
        queue[last] = null;
        siftDown(i, moved);
        if (queue[i] == moved) {
            siftUp(i, moved);
            if (queue[i] != moved) {
                return (E) moved;
            }
        }
        return null;
    }

    private int compare(Object a, Object b) {
        return comparator != null ? comparator.compare((E) a, (E) b) : ((Comparable<Object>) a).compareTo(b);
    }

    /** Every comparison is made before the heap changes, so one that throws changes nothing. */
    private void siftUp(int at, Object e) {
        int to = at;
        while (to > 0) {
            int parent = (to - 1) >>> 1;
            if (compare(e, queue[parent]) >= 0) {
                break;
            }
            to = parent;
        }
        while (at != to) {
            int parent = (at - 1) >>> 1;
            queue[at] = queue[parent];
            at = parent;
        }
        queue[at] = e;
    }

    private void siftDown(int at, Object e) {
        int half = size >>> 1;
        while (at < half) {
            int child = 2 * at + 1;
            int right = child + 1;
            if (right < size && compare(queue[right], queue[child]) < 0) {
                child = right;
            }
            if (compare(e, queue[child]) <= 0) {
                break;
            }
            queue[at] = queue[child];
            at = child;
        }
        queue[at] = e;
    }

    public Object[] toArray() {
        return Arrays.copyOf(queue, size);
    }

    public <T> T[] toArray(T[] a) {
        if (a.length < size) {
            return (T[]) Arrays.copyOf(queue, size, a.getClass());
        }
        System.arraycopy(queue, 0, a, 0, size);
        if (a.length > size) {
            a[size] = null;
        }
        return a;
    }

    public Iterator<E> iterator() {
        return new Iterator<E>() {
            private int cursor;
            private int lastIndex = -1;
            private ArrayDeque<E> lifted;  // elements moved before the cursor by remove
            private E lastLifted;
            private int expectedModCount = modCount;

            public boolean hasNext() {
                return cursor < size || (lifted != null && !lifted.isEmpty());
            }

            public E next() {
                if (expectedModCount != modCount) {
                    throw new ConcurrentModificationException();
                }
                if (cursor < size) {
                    lastIndex = cursor++;
                    return (E) queue[lastIndex];
                }
                if (lifted != null && !lifted.isEmpty()) {
                    lastIndex = -1;
                    lastLifted = lifted.poll();
                    return lastLifted;
                }
                throw new NoSuchElementException();
            }

            public void remove() {
                if (expectedModCount != modCount) {
                    throw new ConcurrentModificationException();
                }
                if (lastIndex >= 0) {
                    E moved = removeAt(lastIndex);
                    lastIndex = -1;
                    if (moved == null) {
                        cursor--;
                    } else {
                        if (lifted == null) {
                            lifted = new ArrayDeque<E>();
                        }
                        lifted.add(moved);
                    }
                } else if (lastLifted != null) {
                    removeEq(lastLifted);
                    lastLifted = null;
                } else {
                    throw new IllegalStateException();
                }
                expectedModCount = modCount;
            }
        };
    }

    /** Removes the very object o (not an equal one); used for lifted elements. */
    private void removeEq(Object o) {
        for (int i = 0; i < size; i++) {
            if (queue[i] == o) {
                removeAt(i);
                return;
            }
        }
    }

    /** The serial data: the size and comparator as fields, the array's length, then the elements. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(Math.max(2, size + 1));
        for (int i = 0; i < size; i++) {
            s.writeObject(queue[i]);
        }
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        s.readInt();
        int count = size;
        if (count < 0) {
            throw new java.io.InvalidObjectException("Illegal size: " + count);
        }
        queue = new Object[Math.max(DEFAULT_CAPACITY, Math.min(count, 1 << 16))];
        size = 0;
        for (int i = 0; i < count; i++) {
            offer((E) s.readObject());
        }
    }
}
