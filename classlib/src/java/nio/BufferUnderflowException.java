/* A relative get with fewer elements left than it reads. */
package java.nio;

public class BufferUnderflowException extends RuntimeException {
    public BufferUnderflowException() {
    }
}
