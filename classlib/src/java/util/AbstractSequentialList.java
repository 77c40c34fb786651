/* A list built on its list iterator, for lists that are walked rather than indexed. */
package java.util;

public abstract class AbstractSequentialList<E> extends AbstractList<E> {
    protected AbstractSequentialList() {
    }

    public E get(int index) {
        ListIterator<E> it = listIterator(index);
        if (!it.hasNext()) {
            throw new IndexOutOfBoundsException("Index: " + index);
        }
        return it.next();
    }

    public E set(int index, E element) {
        ListIterator<E> it = listIterator(index);
        if (!it.hasNext()) {
            throw new IndexOutOfBoundsException("Index: " + index);
        }
        E old = it.next();
        it.set(element);
        return old;
    }

    public void add(int index, E element) {
        listIterator(index).add(element);
    }

    public E remove(int index) {
        ListIterator<E> it = listIterator(index);
        if (!it.hasNext()) {
            throw new IndexOutOfBoundsException("Index: " + index);
        }
        E old = it.next();
        it.remove();
        return old;
    }

    public boolean addAll(int index, Collection<? extends E> c) {
        ListIterator<E> it = listIterator(index);
        boolean changed = false;
        for (Iterator<? extends E> source = c.iterator(); source.hasNext();) {
            it.add(source.next());
            changed = true;
        }
        return changed;
    }

    public Iterator<E> iterator() {
        return listIterator();
    }

    public abstract ListIterator<E> listIterator(int index);
}
