/* A channel that reads and writes bytes. */
package java.nio.channels;

public interface ByteChannel extends ReadableByteChannel, WritableByteChannel {
}
