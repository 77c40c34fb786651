/* A relative put with fewer elements left than it writes. */
package java.nio;

public class BufferOverflowException extends RuntimeException {
    public BufferOverflowException() {
    }
}
