/* A walk over the elements of a collection. */
package java.util;

public interface Iterator<E> {
    boolean hasNext();

    E next();

    void remove();
}
