/* Makes selectors and socket channels; the one provider is the VM's own. */
package java.nio.channels.spi;

import java.io.IOException;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;

public abstract class SelectorProvider {
    private static SelectorProvider provider;

    protected SelectorProvider() {
    }

    public static synchronized SelectorProvider provider() {
        if (provider == null) {
            provider = java.net.SelectorImpl.newProvider();
        }
        return provider;
    }

    public abstract AbstractSelector openSelector() throws IOException;

    public abstract ServerSocketChannel openServerSocketChannel() throws IOException;

    public abstract SocketChannel openSocketChannel() throws IOException;
}
