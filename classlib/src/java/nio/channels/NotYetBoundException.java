/* Thrown for accept on a server socket channel that is not bound yet. */
package java.nio.channels;

public class NotYetBoundException extends IllegalStateException {
    public NotYetBoundException() {
    }
}
