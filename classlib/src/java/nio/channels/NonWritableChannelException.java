/* A write to a channel not opened for writing. */
package java.nio.channels;

public class NonWritableChannelException extends IllegalStateException {
    public NonWritableChannelException() {
    }
}
