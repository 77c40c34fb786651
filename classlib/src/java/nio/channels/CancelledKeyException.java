/* Thrown for use of a selection key that is no longer valid. */
package java.nio.channels;

public class CancelledKeyException extends IllegalStateException {
    public CancelledKeyException() {
    }
}
