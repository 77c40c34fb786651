/* Thrown when a deserialized object fails its validation. */
package java.io;

public class InvalidObjectException extends ObjectStreamException {
    public InvalidObjectException(String message) {
        super(message);
    }
}
