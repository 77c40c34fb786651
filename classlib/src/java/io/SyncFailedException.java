/* Thrown when a descriptor's data could not be forced to the device. */
package java.io;

public class SyncFailedException extends IOException {
    public SyncFailedException(String message) {
        super(message);
    }
}
