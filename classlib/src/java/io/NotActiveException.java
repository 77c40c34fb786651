/* Thrown when a serialization call is made outside the method it belongs to. */
package java.io;

public class NotActiveException extends ObjectStreamException {
    private static final long serialVersionUID = -3893467273049808895L;

    public NotActiveException() {
    }

    public NotActiveException(String message) {
        super(message);
    }
}
