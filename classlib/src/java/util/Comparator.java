/* An ordering imposed from outside the compared objects. */
package java.util;

public interface Comparator<T> {
    int compare(T o1, T o2);

    boolean equals(Object obj);
}
