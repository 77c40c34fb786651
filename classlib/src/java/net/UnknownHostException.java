/* Thrown for a host name that cannot be resolved. */
package java.net;

public class UnknownHostException extends java.io.IOException {
    public UnknownHostException() {
    }

    public UnknownHostException(String message) {
        super(message);
    }
}
