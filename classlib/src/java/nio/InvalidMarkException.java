/* reset() of a buffer whose mark is not set. */
package java.nio;

public class InvalidMarkException extends IllegalStateException {
    public InvalidMarkException() {
    }
}
