/* What the queues share: the text of an element array, and iterators over a snapshot whose remove goes back to the queue. */
package java.util.concurrent;

import java.util.Iterator;
import java.util.NoSuchElementException;

final class Snapshots {
    private Snapshots() {
    }

    /** "[a, b]"; the collection itself shows as "(this Collection)". */
    static String text(Object[] elements, Object self) {
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < elements.length; i++) {
            if (i > 0) {
                b.append(", ");
            }
            b.append(elements[i] == self ? "(this Collection)" : String.valueOf(elements[i]));
        }
        return b.append(']').toString();
    }

    /** Iterates over the array; remove hands the element to removeElement. */
    abstract static class Itr<E> implements Iterator<E> {
        private final Object[] elements;
        private int cursor;
        private int lastRet = -1;

        Itr(Object[] elements) {
            this.elements = elements;
        }

        /** Takes this very element (by identity) out of the source, if it is still there. */
        abstract void removeElement(Object o);

        public boolean hasNext() {
            return cursor < elements.length;
        }

        public E next() {
            if (cursor >= elements.length) {
                throw new NoSuchElementException();
            }
            lastRet = cursor;
            return (E) elements[cursor++];
        }

        public void remove() {
            if (lastRet < 0) {
                throw new IllegalStateException();
            }
            removeElement(elements[lastRet]);
            lastRet = -1;
        }
    }
}
