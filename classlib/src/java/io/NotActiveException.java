/* Thrown when a serialization call is made outside the method it belongs to. */
package java.io;

public class NotActiveException extends ObjectStreamException {
    public NotActiveException() {
    }

    public NotActiveException(String message) {
        super(message);
    }
}
