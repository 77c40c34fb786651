/* A connection to an entity that does I/O; open from creation until closed. */
package java.nio.channels;

import java.io.Closeable;
import java.io.IOException;

public interface Channel extends Closeable {
    boolean isOpen();

    void close() throws IOException;
}
