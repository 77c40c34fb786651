/* The channel was closed by another thread while this one was blocked in an operation on it. */
package java.nio.channels;

public class AsynchronousCloseException extends ClosedChannelException {
    public AsynchronousCloseException() {
    }
}
