/* Thrown for an operation on a closed selector. */
package java.nio.channels;

public class ClosedSelectorException extends IllegalStateException {
    public ClosedSelectorException() {
    }
}
