/*
 * A list built on get(int) and size(). modCount counts structural changes (size changes);
 * every iterator and sublist remembers it and fails fast when it moved without them.
 */
package java.util;

public abstract class AbstractList<E> extends AbstractCollection<E> implements List<E> {
    protected transient int modCount;

    protected AbstractList() {
    }

    public boolean add(E e) {
        add(size(), e);
        return true;
    }

    public abstract E get(int index);

    public E set(int index, E element) {
        throw new UnsupportedOperationException();
    }

    public void add(int index, E element) {
        throw new UnsupportedOperationException();
    }

    public E remove(int index) {
        throw new UnsupportedOperationException();
    }

    public int indexOf(Object o) {
        ListIterator<E> it = listIterator();
        while (it.hasNext()) {
            if (Arrays.same(o, it.next())) {
                return it.previousIndex();
            }
        }
        return -1;
    }

    public int lastIndexOf(Object o) {
        ListIterator<E> it = listIterator(size());
        while (it.hasPrevious()) {
            if (Arrays.same(o, it.previous())) {
                return it.nextIndex();
            }
        }
        return -1;
    }

    public void clear() {
        removeRange(0, size());
    }

    public boolean addAll(int index, Collection<? extends E> c) {
        checkPositionIndex(index, size());
        boolean changed = false;
        for (Iterator<? extends E> it = c.iterator(); it.hasNext();) {
            add(index++, it.next());
            changed = true;
        }
        return changed;
    }

    public Iterator<E> iterator() {
        return new Walker(0);
    }

    public ListIterator<E> listIterator() {
        return listIterator(0);
    }

    public ListIterator<E> listIterator(int index) {
        checkPositionIndex(index, size());
        return new Walker(index);
    }

    static void checkPositionIndex(int index, int size) {
        if (index < 0 || index > size) {
            throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + size);
        }
    }

    static void checkElementIndex(int index, int size) {
        if (index < 0 || index >= size) {
            throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + size);
        }
    }

    /** The list iterator of any list with get, set, add and remove by index. */
    private class Walker implements ListIterator<E> {
        int cursor;
        int lastReturned = -1;
        int expectedModCount = modCount;

        Walker(int index) {
            cursor = index;
        }

        final void checkForComodification() {
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
        }

        public boolean hasNext() {
            return cursor != size();
        }

        public E next() {
            checkForComodification();
            int i = cursor;
            if (i >= size()) {
                throw new NoSuchElementException();
            }
            E e = get(i);
            lastReturned = i;
            cursor = i + 1;
            return e;
        }

        public boolean hasPrevious() {
            return cursor != 0;
        }

        public E previous() {
            checkForComodification();
            int i = cursor - 1;
            if (i < 0) {
                throw new NoSuchElementException();
            }
            E e = get(i);
            lastReturned = i;
            cursor = i;
            return e;
        }

        public int nextIndex() {
            return cursor;
        }

        public int previousIndex() {
            return cursor - 1;
        }

        public void remove() {
            if (lastReturned < 0) {
                throw new IllegalStateException();
            }
            checkForComodification();
            AbstractList.this.remove(lastReturned);
            if (lastReturned < cursor) {
                cursor--;
            }
            lastReturned = -1;
            expectedModCount = modCount;
        }

        public void set(E e) {
            if (lastReturned < 0) {
                throw new IllegalStateException();
            }
            checkForComodification();
            AbstractList.this.set(lastReturned, e);
            expectedModCount = modCount;
        }

        public void add(E e) {
            checkForComodification();
            AbstractList.this.add(cursor++, e);
            lastReturned = -1;
            expectedModCount = modCount;
        }
    }

    public List<E> subList(int fromIndex, int toIndex) {
        return this instanceof RandomAccess ? new RandomAccessSubList<E>(this, fromIndex, toIndex)
                : new SubList<E>(this, fromIndex, toIndex);
    }

    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof List)) {
            return false;
        }
        ListIterator<E> a = listIterator();
        ListIterator<?> b = ((List<?>) o).listIterator();
        while (a.hasNext() && b.hasNext()) {
            if (!Arrays.same(a.next(), b.next())) {
                return false;
            }
        }
        return !(a.hasNext() || b.hasNext());
    }

    public int hashCode() {
        int hash = 1;
        for (Iterator<E> it = iterator(); it.hasNext();) {
            E e = it.next();
            hash = 31 * hash + (e == null ? 0 : e.hashCode());
        }
        return hash;
    }

    protected void removeRange(int fromIndex, int toIndex) {
        ListIterator<E> it = listIterator(fromIndex);
        for (int i = fromIndex; i < toIndex; i++) {
            it.next();
            it.remove();
        }
    }

    /** A window on a backing list; changes made through the window keep it in step. */
    static class SubList<E> extends AbstractList<E> {
        private final AbstractList<E> backing;
        private final int offset;
        private int size;
        private int expectedModCount;

        SubList(AbstractList<E> backing, int fromIndex, int toIndex) {
            if (fromIndex < 0) {
                throw new IndexOutOfBoundsException("fromIndex = " + fromIndex);
            }
            if (toIndex > backing.size()) {
                throw new IndexOutOfBoundsException("toIndex = " + toIndex);
            }
            if (fromIndex > toIndex) {
                throw new IllegalArgumentException("fromIndex(" + fromIndex + ") > toIndex(" + toIndex + ")");
            }
            this.backing = backing;
            offset = fromIndex;
            size = toIndex - fromIndex;
            expectedModCount = backing.modCount;
        }

        /** Checks the whole chain, so that a sublist of a sublist sees a change of the root list. */
        private void checkForComodification() {
            if (backing instanceof SubList) {
                ((SubList<E>) backing).checkForComodification();
            }
            if (backing.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
        }

        private void changed(int delta) {
            expectedModCount = backing.modCount;
            size += delta;
            modCount++;
        }

        public E set(int index, E element) {
            checkElementIndex(index, size);
            checkForComodification();
            return backing.set(index + offset, element);
        }

        public E get(int index) {
            checkElementIndex(index, size);
            checkForComodification();
            return backing.get(index + offset);
        }

        public int size() {
            checkForComodification();
            return size;
        }

        public void add(int index, E element) {
            checkPositionIndex(index, size);
            checkForComodification();
            backing.add(index + offset, element);
            changed(1);
        }

        public E remove(int index) {
            checkElementIndex(index, size);
            checkForComodification();
            E result = backing.remove(index + offset);
            changed(-1);
            return result;
        }

        protected void removeRange(int fromIndex, int toIndex) {
            checkForComodification();
            backing.removeRange(fromIndex + offset, toIndex + offset);
            changed(fromIndex - toIndex);
        }

        public boolean addAll(Collection<? extends E> c) {
            return addAll(size, c);
        }

        public boolean addAll(int index, Collection<? extends E> c) {
            checkPositionIndex(index, size);
            int count = c.size();
            if (count == 0) {
                return false;
            }
            checkForComodification();
            backing.addAll(offset + index, c);
            changed(count);
            return true;
        }

        public List<E> subList(int fromIndex, int toIndex) {
            return new SubList<E>(this, fromIndex, toIndex);
        }
    }

    static final class RandomAccessSubList<E> extends SubList<E> implements RandomAccess {
        RandomAccessSubList(AbstractList<E> backing, int fromIndex, int toIndex) {
            super(backing, fromIndex, toIndex);
        }

        public List<E> subList(int fromIndex, int toIndex) {
            return new RandomAccessSubList<E>(this, fromIndex, toIndex);
        }
    }
}
