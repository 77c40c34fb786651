/* Thrown for connect on a non-blocking socket channel whose connect is still under way. */
package java.nio.channels;

public class ConnectionPendingException extends IllegalStateException {
    public ConnectionPendingException() {
    }
}
