/*
 * A doubly linked list around a header node: header.next is the first element, header.previous
 * the last, and an empty list's header points at itself. Also a Deque.
 */
package java.util;

public class LinkedList<E> extends AbstractSequentialList<E> implements List<E>, Deque<E>, Cloneable,
        java.io.Serializable {
    private static final long serialVersionUID = 876323262645176354L;
    private static final class Node<E> {
        E element;
        Node<E> next;
        Node<E> previous;

        Node(E element, Node<E> next, Node<E> previous) {
            this.element = element;
            this.next = next;
            this.previous = previous;
        }
    }

    private transient Node<E> header = new Node<E>(null, null, null);
    private transient int size;

    public LinkedList() {
        header.next = header.previous = header;
    }

    public LinkedList(Collection<? extends E> c) {
        this();
        addAll(c);
    }

    private Node<E> linkBefore(E e, Node<E> successor) {
        Node<E> node = new Node<E>(e, successor, successor.previous);
        node.previous.next = node;
        node.next.previous = node;
        size++;
        modCount++;
        return node;
    }

    private E unlink(Node<E> node) {
        if (node == header) {
            throw new NoSuchElementException();
        }
        E e = node.element;
        node.previous.next = node.next;
        node.next.previous = node.previous;
        node.next = node.previous = null;
        node.element = null;
        size--;
        modCount++;
        return e;
    }

    private Node<E> node(int index) {
        if (index < 0 || index >= size) {
            throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + size);
        }
        Node<E> n = header;
        if (index < (size >> 1)) {
            for (int i = 0; i <= index; i++) {
                n = n.next;
            }
        } else {
            for (int i = size; i > index; i--) {
                n = n.previous;
            }
        }
        return n;
    }

    public E getFirst() {
        if (size == 0) {
            throw new NoSuchElementException();
        }
        return header.next.element;
    }

    public E getLast() {
        if (size == 0) {
            throw new NoSuchElementException();
        }
        return header.previous.element;
    }

    public E removeFirst() {
        return unlink(header.next);
    }

    public E removeLast() {
        return unlink(header.previous);
    }

    public void addFirst(E e) {
        linkBefore(e, header.next);
    }

    public void addLast(E e) {
        linkBefore(e, header);
    }

    public boolean contains(Object o) {
        return indexOf(o) != -1;
    }

    public int size() {
        return size;
    }

    public boolean add(E e) {
        linkBefore(e, header);
        return true;
    }

    public boolean remove(Object o) {
        for (Node<E> n = header.next; n != header; n = n.next) {
            if (Arrays.same(o, n.element)) {
                unlink(n);
                return true;
            }
        }
        return false;
    }

    public boolean addAll(Collection<? extends E> c) {
        return addAll(size, c);
    }

    public boolean addAll(int index, Collection<? extends E> c) {
        checkPositionIndex(index, size);
        Object[] added = c.toArray();
        Node<E> successor = index == size ? header : node(index);
        for (int i = 0; i < added.length; i++) {
            linkBefore((E) added[i], successor);
        }
        return added.length != 0;
    }

    public void clear() {
        Node<E> n = header.next;
        while (n != header) {
            Node<E> next = n.next;
            n.next = n.previous = null;
            n.element = null;
            n = next;
        }
        header.next = header.previous = header;
        size = 0;
        modCount++;
    }

    public E get(int index) {
        return node(index).element;
    }

    public E set(int index, E element) {
        Node<E> n = node(index);
        E old = n.element;
        n.element = element;
        return old;
    }

    public void add(int index, E element) {
        checkPositionIndex(index, size);
        linkBefore(element, index == size ? header : node(index));
    }

    public E remove(int index) {
        return unlink(node(index));
    }

    public int indexOf(Object o) {
        int index = 0;
        for (Node<E> n = header.next; n != header; n = n.next, index++) {
            if (Arrays.same(o, n.element)) {
                return index;
            }
        }
        return -1;
    }

    public int lastIndexOf(Object o) {
        int index = size - 1;
        for (Node<E> n = header.previous; n != header; n = n.previous, index--) {
            if (Arrays.same(o, n.element)) {
                return index;
            }
        }
        return -1;
    }

    public E peek() {
        return size == 0 ? null : header.next.element;
    }

    public E element() {
        return getFirst();
    }

    public E poll() {
        return size == 0 ? null : removeFirst();
    }

    public E remove() {
        return removeFirst();
    }

    public boolean offer(E e) {
        return add(e);
    }

    public boolean offerFirst(E e) {
        addFirst(e);
        return true;
    }

    public boolean offerLast(E e) {
        addLast(e);
        return true;
    }

    public E peekFirst() {
        return peek();
    }

    public E peekLast() {
        return size == 0 ? null : header.previous.element;
    }

    public E pollFirst() {
        return poll();
    }

    public E pollLast() {
        return size == 0 ? null : removeLast();
    }

    public void push(E e) {
        addFirst(e);
    }

    public E pop() {
        return removeFirst();
    }

    public boolean removeFirstOccurrence(Object o) {
        return remove(o);
    }

    public boolean removeLastOccurrence(Object o) {
        for (Node<E> n = header.previous; n != header; n = n.previous) {
            if (Arrays.same(o, n.element)) {
                unlink(n);
                return true;
            }
        }
        return false;
    }

    public ListIterator<E> listIterator(int index) {
        checkPositionIndex(index, size);
        return new Walker(index);
    }

    private class Walker implements ListIterator<E> {
        private Node<E> lastReturned;  // null when next or previous was not called since the last change
        private Node<E> next;
        private int nextIndex;
        private int expectedModCount = modCount;

        Walker(int index) {
            next = index == size ? header : node(index);
            nextIndex = index;
        }

        public boolean hasNext() {
            return nextIndex != size;
        }

        public E next() {
            checkForComodification();
            if (nextIndex >= size) {
                throw new NoSuchElementException();
            }
            lastReturned = next;
            next = next.next;
            nextIndex++;
            return lastReturned.element;
        }

        public boolean hasPrevious() {
            return nextIndex != 0;
        }

        public E previous() {
            checkForComodification();
            if (nextIndex == 0) {
                throw new NoSuchElementException();
            }
            lastReturned = next = next.previous;
            nextIndex--;
            return lastReturned.element;
        }

        public int nextIndex() {
            return nextIndex;
        }

        public int previousIndex() {
            return nextIndex - 1;
        }

        public void remove() {
            checkForComodification();
            if (lastReturned == null) {
                throw new IllegalStateException();
            }
            Node<E> following = lastReturned.next;
            unlink(lastReturned);
            if (next == lastReturned) {
                next = following;
            } else {
                nextIndex--;
            }
            lastReturned = null;
            expectedModCount++;
        }

        public void set(E e) {
            if (lastReturned == null) {
                throw new IllegalStateException();
            }
            checkForComodification();
            lastReturned.element = e;
        }

        public void add(E e) {
            checkForComodification();
            lastReturned = null;
            linkBefore(e, next);
            nextIndex++;
            expectedModCount++;
        }

        private void checkForComodification() {
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
        }
    }

    public Iterator<E> descendingIterator() {
        return new Iterator<E>() {
            private final Walker walker = new Walker(size());

            public boolean hasNext() {
                return walker.hasPrevious();
            }

            public E next() {
                return walker.previous();
            }

            public void remove() {
                walker.remove();
            }
        };
    }

    public Object clone() {
        LinkedList<E> copy;
        try {
            copy = (LinkedList<E>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
        copy.header = new Node<E>(null, null, null);
        copy.header.next = copy.header.previous = copy.header;
        copy.size = 0;
        copy.modCount = 0;
        for (Node<E> n = header.next; n != header; n = n.next) {
            copy.add(n.element);
        }
        return copy;
    }

    public Object[] toArray() {
        Object[] result = new Object[size];
        int i = 0;
        for (Node<E> n = header.next; n != header; n = n.next) {
            result[i++] = n.element;
        }
        return result;
    }

    public <T> T[] toArray(T[] a) {
        if (a.length < size) {
            a = Arrays.<T>newArray(a.getClass().getComponentType(), size);
        }
        int i = 0;
        for (Node<E> n = header.next; n != header; n = n.next) {
            a[i++] = (T) n.element;
        }
        if (a.length > size) {
            a[size] = null;
        }
        return a;
    }

    // The serialized form: the size, then the elements in order.
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(size);
        for (Node<E> e = header.next; e != header; e = e.next) s.writeObject(e.element);
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        int count = s.readInt();
        if (count < 0) throw new java.io.InvalidObjectException("Invalid size: " + count);
        header = new Node<E>(null, null, null);
        header.next = header.previous = header;
        size = 0;
        for (int i = 0; i < count; i++) addLast((E) s.readObject());
    }
}
