/* An operation on a channel that is closed, or closed to that operation. */
package java.nio.channels;

public class ClosedChannelException extends java.io.IOException {
    public ClosedChannelException() {
    }
}
