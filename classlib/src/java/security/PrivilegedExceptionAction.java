/* A computation run with privileges enabled that may throw checked exceptions. */
package java.security;

public interface PrivilegedExceptionAction<T> {
    T run() throws Exception;
}
