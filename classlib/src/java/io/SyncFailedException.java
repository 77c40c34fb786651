/* Thrown when a descriptor's data could not be forced to the device. */
package java.io;

public class SyncFailedException extends IOException {
    private static final long serialVersionUID = -2353342684412443330L;

    public SyncFailedException(String message) {
        super(message);
    }
}
