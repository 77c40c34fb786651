/* Thrown when a serialization stream breaks the format's rules. */
package java.io;

public class StreamCorruptedException extends ObjectStreamException {
    public StreamCorruptedException() {
    }

    public StreamCorruptedException(String message) {
        super(message);
    }
}
