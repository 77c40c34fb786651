/* Thrown by Stack when it has nothing to pop or peek at. */
package java.util;

public class EmptyStackException extends RuntimeException {
    public EmptyStackException() {
    }
}
