/* Thrown for an object whose class is not serializable; the message names the class. */
package java.io;

public class NotSerializableException extends ObjectStreamException {
    private static final long serialVersionUID = 2906642554793891381L;

    public NotSerializableException() {
    }

    public NotSerializableException(String message) {
        super(message);
    }
}
