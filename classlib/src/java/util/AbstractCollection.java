/*
 * A collection built on iterator() and size(); add throws UnsupportedOperationException, so a
 * subclass that grows overrides it, and remove goes through the iterator's remove.
 */
package java.util;

public abstract class AbstractCollection<E> implements Collection<E> {
    protected AbstractCollection() {
    }

    public abstract Iterator<E> iterator();

    public abstract int size();

    public boolean isEmpty() {
        return size() == 0;
    }

    public boolean contains(Object o) {
        Iterator<E> it = iterator();
        while (it.hasNext()) {
            if (Arrays.same(o, it.next())) {
                return true;
            }
        }
        return false;
    }

    public Object[] toArray() {
        Object[] result = new Object[size()];
        int n = 0;
        for (Iterator<E> it = iterator(); it.hasNext();) {
            if (n == result.length) {  // the collection grew while walking
                result = Arrays.copyOf(result, n * 2 + 1);
            }
            result[n++] = it.next();
        }
        return n == result.length ? result : Arrays.copyOf(result, n);
    }

    public <T> T[] toArray(T[] a) {
        int size = size();
        T[] result = a.length >= size ? a : Arrays.<T>newArray(a.getClass().getComponentType(), size);
        int n = 0;
        for (Iterator<E> it = iterator(); it.hasNext();) {
            if (n == result.length) {
                result = Arrays.copyOf(result, n * 2 + 1);
            }
            result[n++] = (T) it.next();
        }
        if (result == a) {
            if (n < a.length) {
                a[n] = null;
            }
            return a;
        }
        return n == result.length ? result : Arrays.copyOf(result, n);
    }

    public boolean add(E e) {
        throw new UnsupportedOperationException();
    }

    public boolean remove(Object o) {
        for (Iterator<E> it = iterator(); it.hasNext();) {
            if (Arrays.same(o, it.next())) {
                it.remove();
                return true;
            }
        }
        return false;
    }

    public boolean containsAll(Collection<?> c) {
        for (Iterator<?> it = c.iterator(); it.hasNext();) {
            if (!contains(it.next())) {
                return false;
            }
        }
        return true;
    }

    public boolean addAll(Collection<? extends E> c) {
        boolean changed = false;
        for (Iterator<? extends E> it = c.iterator(); it.hasNext();) {
            if (add(it.next())) {
                changed = true;
            }
        }
        return changed;
    }

    public boolean removeAll(Collection<?> c) {
        boolean changed = false;
        for (Iterator<E> it = iterator(); it.hasNext();) {
            if (c.contains(it.next())) {
                it.remove();
                changed = true;
            }
        }
        return changed;
    }

    public boolean retainAll(Collection<?> c) {
        boolean changed = false;
        for (Iterator<E> it = iterator(); it.hasNext();) {
            if (!c.contains(it.next())) {
                it.remove();
                changed = true;
            }
        }
        return changed;
    }

    public void clear() {
        for (Iterator<E> it = iterator(); it.hasNext();) {
            it.next();
            it.remove();
        }
    }

    public String toString() {
        Iterator<E> it = iterator();
        if (!it.hasNext()) {
            return "[]";
        }
        StringBuilder text = new StringBuilder();
        text.append('[');
        for (;;) {
            E e = it.next();
            text.append(e == this ? "(this Collection)" : String.valueOf(e));
            if (!it.hasNext()) {
                return text.append(']').toString();
            }
            text.append(", ");
        }
    }
}
