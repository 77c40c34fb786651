/* Walks the elements of a collection once. */
package java.util;

public interface Enumeration<E> {
    boolean hasMoreElements();

    E nextElement();
}
