/* A channel that a close or an interrupt may stop while a thread is blocked in it. */
package java.nio.channels;

import java.io.IOException;

public interface InterruptibleChannel extends Channel {
    void close() throws IOException;
}
