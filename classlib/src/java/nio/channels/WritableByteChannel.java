/* A channel that writes bytes from buffers. */
package java.nio.channels;

import java.io.IOException;
import java.nio.ByteBuffer;

public interface WritableByteChannel extends Channel {
    int write(ByteBuffer source) throws IOException;
}
