/* Thrown for an object whose class is not serializable; the message names the class. */
package java.io;

public class NotSerializableException extends ObjectStreamException {
    public NotSerializableException() {
    }

    public NotSerializableException(String message) {
        super(message);
    }
}
