/* A read from a channel not opened for reading. */
package java.nio.channels;

public class NonReadableChannelException extends IllegalStateException {
    public NonReadableChannelException() {
    }
}
