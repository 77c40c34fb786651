/* The server socket channel over a ServerSocket. A non-blocking accept first asks whether a
 * connection is waiting; a blocking one is ended by an interrupt, which closes the channel. */
package java.net;

import java.io.IOException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.NotYetBoundException;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;
import java.nio.channels.spi.SelectorProvider;

class ServerSocketChannelImpl extends ServerSocketChannel {
    final PlainSocketImpl impl;
    private final ServerSocket socket;

    ServerSocketChannelImpl(SelectorProvider provider) throws IOException {
        super(provider);
        socket = new ServerSocket();
        impl = (PlainSocketImpl) socket.getImpl();
        socket.channel = this;
    }

    public ServerSocket socket() {
        return socket;
    }

    public SocketChannel accept() throws IOException {
        if (!isOpen()) {
            throw new ClosedChannelException();
        }
        if (!socket.isBound()) {
            throw new NotYetBoundException();
        }
        if (!isBlocking() && !impl.selectRead()) {
            return null;
        }
        Socket accepted = null;
        boolean completed = false;
        try {
            begin();
            accepted = socket.accept();
            completed = true;
        } finally {
            end(completed);
        }
        return new SocketChannelImpl(provider(), accepted);
    }

    protected void implCloseSelectableChannel() throws IOException {
        socket.close();
    }

    protected void implConfigureBlocking(boolean block) {
    }
}
