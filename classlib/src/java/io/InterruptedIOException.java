/* Thrown for an interrupted input or output operation. */
package java.io;

public class InterruptedIOException extends IOException {
    public InterruptedIOException() {
    }

    public InterruptedIOException(String message) {
        super(message);
    }
}
