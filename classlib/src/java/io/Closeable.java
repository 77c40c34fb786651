/* A source or destination of data that can be closed. */
package java.io;

public interface Closeable {
    void close() throws IOException;
}
