/* Walks the elements of a collection once, optionally removing the last one returned. */
package java.util;

public interface Iterator<E> {
    boolean hasNext();

    E next();

    void remove();
}
