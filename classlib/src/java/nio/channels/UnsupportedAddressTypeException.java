/* Thrown for an operation given a kind of socket address it cannot use. */
package java.nio.channels;

public class UnsupportedAddressTypeException extends IllegalArgumentException {
    public UnsupportedAddressTypeException() {
    }
}
