/* Thrown for I/O on a socket channel that is not connected yet. */
package java.nio.channels;

public class NotYetConnectedException extends IllegalStateException {
    public NotYetConnectedException() {
    }
}
