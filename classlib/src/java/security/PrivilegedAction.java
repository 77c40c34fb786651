/* A computation run with privileges enabled; it throws no checked exception. */
package java.security;

public interface PrivilegedAction<T> {
    T run();
}
