/*
 * A deque in a circular array whose length is a power of two: head is the first element's
 * slot, tail the slot after the last; head == tail means empty, so the array doubles as soon
 * as it fills. Nulls are refused.
 */
package java.util;

public class ArrayDeque<E> extends AbstractCollection<E> implements Deque<E>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 2340985798034038923L;

    private transient Object[] elements;
    private transient int head;
    private transient int tail;
    private transient int modCount;  // changes that move elements, for the fail-fast iterators

    public ArrayDeque() {
        elements = new Object[16];
    }

    public ArrayDeque(int numElements) {
        int capacity = 8;
        while (capacity <= numElements && capacity < (1 << 30)) {
            capacity <<= 1;
        }
        elements = new Object[capacity];
    }

    public ArrayDeque(Collection<? extends E> c) {
        this(c.size());
        addAll(c);
    }

    private void doubleCapacity() {
        int n = elements.length;
        int right = n - head;
        Object[] larger = new Object[n << 1];
        System.arraycopy(elements, head, larger, 0, right);
        System.arraycopy(elements, 0, larger, right, head);
        elements = larger;
        head = 0;
        tail = n;
    }

    public void addFirst(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        head = (head - 1) & (elements.length - 1);
        elements[head] = e;
        modCount++;
        if (head == tail) {
            doubleCapacity();
        }
    }

    public void addLast(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        elements[tail] = e;
        tail = (tail + 1) & (elements.length - 1);
        modCount++;
        if (tail == head) {
            doubleCapacity();
        }
    }

    public boolean offerFirst(E e) {
        addFirst(e);
        return true;
    }

    public boolean offerLast(E e) {
        addLast(e);
        return true;
    }

    public E removeFirst() {
        E e = pollFirst();
        if (e == null) {
            throw new NoSuchElementException();
        }
        return e;
    }

    public E removeLast() {
        E e = pollLast();
        if (e == null) {
            throw new NoSuchElementException();
        }
        return e;
    }

    public E pollFirst() {
        E e = (E) elements[head];
        if (e == null) {
            return null;
        }
        elements[head] = null;
        head = (head + 1) & (elements.length - 1);
        modCount++;
        return e;
    }

    public E pollLast() {
        int last = (tail - 1) & (elements.length - 1);
        E e = (E) elements[last];
        if (e == null) {
            return null;
        }
        elements[last] = null;
        tail = last;
        modCount++;
        return e;
    }

    public E getFirst() {
        E e = (E) elements[head];
        if (e == null) {
            throw new NoSuchElementException();
        }
        return e;
    }

    public E getLast() {
        E e = (E) elements[(tail - 1) & (elements.length - 1)];
        if (e == null) {
            throw new NoSuchElementException();
        }
        return e;
    }

    public E peekFirst() {
        return (E) elements[head];
    }

    public E peekLast() {
        return (E) elements[(tail - 1) & (elements.length - 1)];
    }

    public boolean removeFirstOccurrence(Object o) {
        if (o == null) {
            return false;
        }
        int mask = elements.length - 1;
        for (int i = head; i != tail; i = (i + 1) & mask) {
            if (o.equals(elements[i])) {
                delete(i);
                return true;
            }
        }
        return false;
    }

    public boolean removeLastOccurrence(Object o) {
        if (o == null) {
            return false;
        }
        int mask = elements.length - 1;
        for (int i = (tail - 1) & mask; i != ((head - 1) & mask); i = (i - 1) & mask) {
            if (o.equals(elements[i])) {
                delete(i);
                return true;
            }
        }
        return false;
    }

    /** Removes slot i by moving the elements after it one slot back. */
    private void delete(int i) {
        int mask = elements.length - 1;
        for (int j = i; j != ((tail - 1) & mask); j = (j + 1) & mask) {
            elements[j] = elements[(j + 1) & mask];
        }
        tail = (tail - 1) & mask;
        elements[tail] = null;
        modCount++;
    }

    public boolean add(E e) {
        addLast(e);
        return true;
    }

    public boolean offer(E e) {
        return offerLast(e);
    }

    public E remove() {
        return removeFirst();
    }

    public E poll() {
        return pollFirst();
    }

    public E element() {
        return getFirst();
    }

    public E peek() {
        return peekFirst();
    }

    public void push(E e) {
        addFirst(e);
    }

    public E pop() {
        return removeFirst();
    }

    public int size() {
        return (tail - head) & (elements.length - 1);
    }

    public boolean isEmpty() {
        return head == tail;
    }

    public Iterator<E> iterator() {
        return new Walker(false);
    }

    public Iterator<E> descendingIterator() {
        return new Walker(true);
    }

    /** Walks by position from the first (or last) element; remove shifts the rest back. */
    private final class Walker implements Iterator<E> {
        private final boolean descending;
        private int index;  // position from the walk's start of the next element
        private int lastReturned = -1;
        private int expectedModCount = modCount;

        Walker(boolean descending) {
            this.descending = descending;
        }

        private int slot(int position) {
            int mask = elements.length - 1;
            return descending ? (tail - 1 - position) & mask : (head + position) & mask;
        }

        public boolean hasNext() {
            return index < size();
        }

        public E next() {
            if (expectedModCount != modCount) {
                throw new ConcurrentModificationException();
            }
            if (index >= size()) {
                throw new NoSuchElementException();
            }
            lastReturned = index;
            return (E) elements[slot(index++)];
        }

        public void remove() {
            if (lastReturned < 0) {
                throw new IllegalStateException();
            }
            if (expectedModCount != modCount) {
                throw new ConcurrentModificationException();
            }
            delete(slot(lastReturned));
            index--;  // either way, the elements still to come are now one position nearer
            lastReturned = -1;
            expectedModCount = modCount;
        }
    }

    public boolean contains(Object o) {
        if (o == null) {
            return false;
        }
        int mask = elements.length - 1;
        for (int i = head; i != tail; i = (i + 1) & mask) {
            if (o.equals(elements[i])) {
                return true;
            }
        }
        return false;
    }

    public boolean remove(Object o) {
        return removeFirstOccurrence(o);
    }

    public void clear() {
        int mask = elements.length - 1;
        for (int i = head; i != tail; i = (i + 1) & mask) {
            elements[i] = null;
        }
        head = tail = 0;
        modCount++;
    }

    public Object[] toArray() {
        int size = size();
        Object[] result = new Object[size];
        for (int i = 0; i < size; i++) {
            result[i] = elements[(head + i) & (elements.length - 1)];
        }
        return result;
    }

    public ArrayDeque<E> clone() {
        try {
            ArrayDeque<E> copy = (ArrayDeque<E>) super.clone();
            copy.elements = Arrays.copyOf(elements, elements.length);
            copy.modCount = 0;
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    /** The serial data: the size, then the elements from first to last. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(size());
        for (Iterator<E> it = iterator(); it.hasNext();) {
            s.writeObject(it.next());
        }
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        int size = s.readInt();
        if (size < 0) {
            throw new java.io.InvalidObjectException("Illegal size: " + size);
        }
        elements = new Object[16];
        head = 0;
        tail = 0;
        for (int i = 0; i < size; i++) {
            addLast((E) s.readObject());
        }
    }
}
