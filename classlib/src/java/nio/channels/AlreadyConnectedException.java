/* Thrown for connect on a socket channel that is already connected. */
package java.nio.channels;

public class AlreadyConnectedException extends IllegalStateException {
    public AlreadyConnectedException() {
    }
}
