/* Thrown for a socket that cannot be bound to its address. */
package java.net;

public class BindException extends SocketException {
    public BindException() {
    }

    public BindException(String message) {
        super(message);
    }
}
