/* A channel that reads bytes into buffers. */
package java.nio.channels;

import java.io.IOException;
import java.nio.ByteBuffer;

public interface ReadableByteChannel extends Channel {
    int read(ByteBuffer destination) throws IOException;
}
