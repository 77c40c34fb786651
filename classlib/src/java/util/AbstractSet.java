/* A set built on AbstractCollection with the set contracts of equals and hashCode. */
package java.util;

public abstract class AbstractSet<E> extends AbstractCollection<E> implements Set<E> {
    protected AbstractSet() {
    }

    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof Set)) {
            return false;
        }
        Collection<?> other = (Collection<?>) o;
        if (other.size() != size()) {
            return false;
        }
        try {
            return containsAll(other);
        } catch (ClassCastException unused) {
            return false;
        } catch (NullPointerException unused) {
            return false;
        }
    }

    public int hashCode() {
        int hash = 0;
        for (Iterator<E> it = iterator(); it.hasNext();) {
            E e = it.next();
            if (e != null) {
                hash += e.hashCode();
            }
        }
        return hash;
    }

    public boolean removeAll(Collection<?> c) {
        boolean changed = false;
        if (size() > c.size()) {
            for (Iterator<?> it = c.iterator(); it.hasNext();) {
                if (remove(it.next())) {
                    changed = true;
                }
            }
        } else {
            for (Iterator<E> it = iterator(); it.hasNext();) {
                if (c.contains(it.next())) {
                    it.remove();
                    changed = true;
                }
            }
        }
        return changed;
    }
}
