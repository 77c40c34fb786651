/* Thrown for an operation that needs the other blocking mode of the channel. */
package java.nio.channels;

public class IllegalBlockingModeException extends IllegalStateException {
    public IllegalBlockingModeException() {
    }
}
