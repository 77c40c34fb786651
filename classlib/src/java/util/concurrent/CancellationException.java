/* Thrown when the result of a cancelled task is asked for. */
package java.util.concurrent;

public class CancellationException extends IllegalStateException {
    private static final long serialVersionUID = -9202173006928992231L;

    public CancellationException() {
    }

    public CancellationException(String message) {
        super(message);
    }
}
