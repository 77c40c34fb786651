/* Thrown for an operation given a socket address whose host is not resolved. */
package java.nio.channels;

public class UnresolvedAddressException extends IllegalArgumentException {
    public UnresolvedAddressException() {
    }
}
