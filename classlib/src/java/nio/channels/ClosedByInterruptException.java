/* The thread was interrupted while blocked in an operation on the channel, which closed it. */
package java.nio.channels;

public class ClosedByInterruptException extends AsynchronousCloseException {
    public ClosedByInterruptException() {
    }
}
