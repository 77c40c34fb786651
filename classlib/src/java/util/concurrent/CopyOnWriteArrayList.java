/*
 * A list whose every change copies the array under a lock, so readers and iterators work on
 * an array that never changes and need no lock. Iterators see the list as it was when they
 * were made and do not support changes. The serialized form: the array length, then each
 * element.
 */
package java.util.concurrent;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.AbstractList;
import java.util.Arrays;
import java.util.Collection;
import java.util.ConcurrentModificationException;
import java.util.Iterator;
import java.util.List;
import java.util.ListIterator;
import java.util.NoSuchElementException;
import java.util.RandomAccess;

public class CopyOnWriteArrayList<E> implements List<E>, RandomAccess, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 8673264195747942595L;

    private transient volatile Object[] array;
    private transient Object lock = new Object();

    public CopyOnWriteArrayList() {
        array = new Object[0];
    }

    public CopyOnWriteArrayList(Collection<? extends E> c) {
        Object[] a = c.toArray();
        if (a.getClass() != Object[].class) {
            a = Arrays.copyOf(a, a.length, Object[].class);
        }
        array = a;
    }

    public CopyOnWriteArrayList(E[] toCopyIn) {
        array = Arrays.copyOf(toCopyIn, toCopyIn.length, Object[].class);
    }

    final Object[] getArray() {
        return array;
    }

    private static boolean eq(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }

    private static int indexOf(Object o, Object[] a, int from, int to) {
        for (int i = from; i < to; i++) {
            if (eq(o, a[i])) {
                return i;
            }
        }
        return -1;
    }

    private static int lastIndexOf(Object o, Object[] a, int from) {
        for (int i = from; i >= 0; i--) {
            if (eq(o, a[i])) {
                return i;
            }
        }
        return -1;
    }

    public int size() {
        return array.length;
    }

    public boolean isEmpty() {
        return array.length == 0;
    }

    public boolean contains(Object o) {
        Object[] a = array;
        return indexOf(o, a, 0, a.length) >= 0;
    }

    public int indexOf(Object o) {
        Object[] a = array;
        return indexOf(o, a, 0, a.length);
    }

    public int indexOf(E e, int index) {
        Object[] a = array;
        if (index < 0) {
            throw new ArrayIndexOutOfBoundsException(index);
        }
        return indexOf(e, a, index, a.length);
    }

    public int lastIndexOf(Object o) {
        Object[] a = array;
        return lastIndexOf(o, a, a.length - 1);
    }

    public int lastIndexOf(E e, int index) {
        Object[] a = array;
        if (index >= a.length) {
            throw new ArrayIndexOutOfBoundsException(index + " >= " + a.length);
        }
        return lastIndexOf(e, a, index);
    }

    public Object clone() {
        try {
            CopyOnWriteArrayList<E> c = (CopyOnWriteArrayList<E>) super.clone();
            c.lock = new Object();
            return c;
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    public Object[] toArray() {
        Object[] a = array;
        return Arrays.copyOf(a, a.length);
    }

    public <T> T[] toArray(T[] a) {
        Object[] e = array;
        if (a.length < e.length) {
            return (T[]) Arrays.copyOf(e, e.length, a.getClass());
        }
        System.arraycopy(e, 0, a, 0, e.length);
        if (a.length > e.length) {
            a[e.length] = null;
        }
        return a;
    }

    private static IndexOutOfBoundsException outOfBounds(int index, int size) {
        return new IndexOutOfBoundsException("Index: " + index + ", Size: " + size);
    }

    public E get(int index) {
        return (E) array[index];
    }

    public E set(int index, E element) {
        synchronized (lock) {
            Object[] a = array;
            E old = (E) a[index];
            if (old != element) {
                Object[] n = Arrays.copyOf(a, a.length);
                n[index] = element;
                array = n;
            }
            return old;
        }
    }

    public boolean add(E e) {
        synchronized (lock) {
            Object[] a = array;
            Object[] n = Arrays.copyOf(a, a.length + 1);
            n[a.length] = e;
            array = n;
            return true;
        }
    }

    public void add(int index, E element) {
        synchronized (lock) {
            Object[] a = array;
            if (index < 0 || index > a.length) {
                throw outOfBounds(index, a.length);
            }
            Object[] n = new Object[a.length + 1];
            System.arraycopy(a, 0, n, 0, index);
            n[index] = element;
            System.arraycopy(a, index, n, index + 1, a.length - index);
            array = n;
        }
    }

    public E remove(int index) {
        synchronized (lock) {
            Object[] a = array;
            E old = (E) a[index];
            Object[] n = new Object[a.length - 1];
            System.arraycopy(a, 0, n, 0, index);
            System.arraycopy(a, index + 1, n, index, a.length - index - 1);
            array = n;
            return old;
        }
    }

    public boolean remove(Object o) {
        synchronized (lock) {
            Object[] a = array;
            int i = indexOf(o, a, 0, a.length);
            if (i < 0) {
                return false;
            }
            remove(i);
            return true;
        }
    }

    /** Removes the elements from index from up to to; the caller holds the lock. */
    private void removeSpan(int from, int to) {
        Object[] a = array;
        if (from < 0 || to > a.length || to < from) {
            throw new IndexOutOfBoundsException();
        }
        Object[] n = new Object[a.length - (to - from)];
        System.arraycopy(a, 0, n, 0, from);
        System.arraycopy(a, to, n, from, a.length - to);
        array = n;
    }

    public boolean addIfAbsent(E e) {
        synchronized (lock) {
            Object[] a = array;
            if (indexOf(e, a, 0, a.length) >= 0) {
                return false;
            }
            add(e);
            return true;
        }
    }

    public boolean containsAll(Collection<?> c) {
        Object[] a = array;
        for (Object o : c) {
            if (indexOf(o, a, 0, a.length) < 0) {
                return false;
            }
        }
        return true;
    }

    private boolean filter(Collection<?> c, boolean keepIfIn) {
        if (c == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            Object[] a = array;
            Object[] n = new Object[a.length];
            int k = 0;
            for (Object o : a) {
                if (c.contains(o) == keepIfIn) {
                    n[k++] = o;
                }
            }
            if (k == a.length) {
                return false;
            }
            array = Arrays.copyOf(n, k);
            return true;
        }
    }

    public boolean removeAll(Collection<?> c) {
        return filter(c, false);
    }

    public boolean retainAll(Collection<?> c) {
        return filter(c, true);
    }

    public int addAllAbsent(Collection<? extends E> c) {
        Object[] add = c.toArray();
        synchronized (lock) {
            Object[] a = array;
            Object[] n = Arrays.copyOf(a, a.length + add.length);
            int k = a.length;
            for (Object o : add) {
                if (indexOf(o, n, 0, k) < 0) {
                    n[k++] = o;
                }
            }
            if (k > a.length) {
                array = Arrays.copyOf(n, k);
            }
            return k - a.length;
        }
    }

    public void clear() {
        synchronized (lock) {
            array = new Object[0];
        }
    }

    public boolean addAll(Collection<? extends E> c) {
        Object[] add = c.toArray();
        if (add.length == 0) {
            return false;
        }
        synchronized (lock) {
            Object[] a = array;
            Object[] n = Arrays.copyOf(a, a.length + add.length);
            System.arraycopy(add, 0, n, a.length, add.length);
            array = n;
            return true;
        }
    }

    public boolean addAll(int index, Collection<? extends E> c) {
        Object[] add = c.toArray();
        synchronized (lock) {
            Object[] a = array;
            if (index < 0 || index > a.length) {
                throw outOfBounds(index, a.length);
            }
            if (add.length == 0) {
                return false;
            }
            Object[] n = new Object[a.length + add.length];
            System.arraycopy(a, 0, n, 0, index);
            System.arraycopy(add, 0, n, index, add.length);
            System.arraycopy(a, index, n, index + add.length, a.length - index);
            array = n;
            return true;
        }
    }

    public String toString() {
        return Snapshots.text(array, this);
    }

    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof List)) {
            return false;
        }
        Object[] a = array;
        Iterator<?> it = ((List<?>) o).iterator();
        for (Object e : a) {
            if (!it.hasNext() || !eq(e, it.next())) {
                return false;
            }
        }
        return !it.hasNext();
    }

    public int hashCode() {
        int h = 1;
        for (Object e : array) {
            h = 31 * h + (e == null ? 0 : e.hashCode());
        }
        return h;
    }

    public Iterator<E> iterator() {
        return new SnapshotIterator<E>(array, 0);
    }

    public ListIterator<E> listIterator() {
        return new SnapshotIterator<E>(array, 0);
    }

    public ListIterator<E> listIterator(int index) {
        Object[] a = array;
        if (index < 0 || index > a.length) {
            throw new IndexOutOfBoundsException("Index: " + index);
        }
        return new SnapshotIterator<E>(a, index);
    }

    /** Walks an array that never changes; changes through it are not supported. */
    static final class SnapshotIterator<E> implements ListIterator<E> {
        private final Object[] elements;
        private int cursor;

        SnapshotIterator(Object[] elements, int start) {
            this.elements = elements;
            this.cursor = start;
        }

        public boolean hasNext() {
            return cursor < elements.length;
        }

        public boolean hasPrevious() {
            return cursor > 0;
        }

        public E next() {
            if (cursor >= elements.length) {
                throw new NoSuchElementException();
            }
            return (E) elements[cursor++];
        }

        public E previous() {
            if (cursor <= 0) {
                throw new NoSuchElementException();
            }
            return (E) elements[--cursor];
        }

        public int nextIndex() {
            return cursor;
        }

        public int previousIndex() {
            return cursor - 1;
        }

        public void remove() {
            throw new UnsupportedOperationException();
        }

        public void set(E e) {
            throw new UnsupportedOperationException();
        }

        public void add(E e) {
            throw new UnsupportedOperationException();
        }
    }

    public List<E> subList(int fromIndex, int toIndex) {
        synchronized (lock) {
            Object[] a = array;
            if (fromIndex < 0 || toIndex > a.length || fromIndex > toIndex) {
                throw new IndexOutOfBoundsException();
            }
            return new SubList(a, fromIndex, toIndex);
        }
    }

    /**
     * A range of the list. It remembers the array it last saw; a change made to the list
     * other than through this view makes it throw ConcurrentModificationException.
     */
    private final class SubList extends AbstractList<E> implements RandomAccess {
        private Object[] expected;
        private final int offset;
        private int size;

        SubList(Object[] a, int from, int to) {
            expected = a;
            offset = from;
            size = to - from;
        }

        private void check() {
            if (array != expected) {
                throw new ConcurrentModificationException();
            }
        }

        private void checkIndex(int index) {
            if (index < 0 || index >= size) {
                throw new IndexOutOfBoundsException("Index: " + index + ",Size: " + size);
            }
        }

        public E get(int index) {
            synchronized (lock) {
                checkIndex(index);
                check();
                return (E) array[offset + index];
            }
        }

        public int size() {
            synchronized (lock) {
                check();
                return size;
            }
        }

        public E set(int index, E element) {
            synchronized (lock) {
                checkIndex(index);
                check();
                E old = CopyOnWriteArrayList.this.set(offset + index, element);
                expected = array;
                return old;
            }
        }

        public void add(int index, E element) {
            synchronized (lock) {
                check();
                if (index < 0 || index > size) {
                    throw new IndexOutOfBoundsException();
                }
                CopyOnWriteArrayList.this.add(offset + index, element);
                expected = array;
                size++;
            }
        }

        public E remove(int index) {
            synchronized (lock) {
                checkIndex(index);
                check();
                E old = CopyOnWriteArrayList.this.remove(offset + index);
                expected = array;
                size--;
                return old;
            }
        }

        public void clear() {
            synchronized (lock) {
                check();
                removeSpan(offset, offset + size);
                expected = array;
                size = 0;
            }
        }

        public Iterator<E> iterator() {
            return listIterator(0);
        }

        public ListIterator<E> listIterator(int index) {
            synchronized (lock) {
                check();
                if (index < 0 || index > size) {
                    throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + size);
                }
                Object[] part = Arrays.copyOfRange(expected, offset, offset + size);
                return new SnapshotIterator<E>(part, index);
            }
        }

        public List<E> subList(int from, int to) {
            synchronized (lock) {
                check();
                if (from < 0 || to > size || from > to) {
                    throw new IndexOutOfBoundsException();
                }
                return new SubList(expected, offset + from, offset + to);
            }
        }
    }

    private void writeObject(ObjectOutputStream s) throws IOException {
        s.defaultWriteObject();
        Object[] a = array;
        s.writeInt(a.length);
        for (Object o : a) {
            s.writeObject(o);
        }
    }

    private void readObject(ObjectInputStream s) throws IOException, ClassNotFoundException {
        s.defaultReadObject();
        lock = new Object();
        int n = s.readInt();
        if (n < 0) {
            throw new java.io.InvalidObjectException("negative length");
        }
        Object[] a = new Object[n];
        for (int i = 0; i < n; i++) {
            a[i] = s.readObject();
        }
        array = a;
    }
}
