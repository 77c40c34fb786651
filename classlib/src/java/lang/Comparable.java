/* A natural ordering of a class's instances. */
package java.lang;

public interface Comparable<T> {
    int compareTo(T other);
}
