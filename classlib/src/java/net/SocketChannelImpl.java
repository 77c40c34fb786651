/* The socket channel over a PlainSocketImpl. A non-blocking read first asks whether data is
 * waiting; a blocking operation runs between begin() and end() so that an interrupt closes
 * the channel (ClosedByInterruptException). */
package java.net;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.AlreadyConnectedException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.ConnectionPendingException;
import java.nio.channels.NoConnectionPendingException;
import java.nio.channels.NotYetConnectedException;
import java.nio.channels.SocketChannel;
import java.nio.channels.UnresolvedAddressException;
import java.nio.channels.UnsupportedAddressTypeException;
import java.nio.channels.spi.SelectorProvider;

class SocketChannelImpl extends SocketChannel {
    private static final int UNCONNECTED = 0;
    private static final int PENDING = 1;
    private static final int CONNECTED = 2;

    final PlainSocketImpl impl;
    private final Socket socket;
    private volatile int state;
    private InetSocketAddress remote;

    // accepted: the socket a server channel accepted, or null for a new unconnected channel.
    SocketChannelImpl(SelectorProvider provider, Socket accepted) throws IOException {
        super(provider);
        if (accepted != null) {
            socket = accepted;
            impl = (PlainSocketImpl) accepted.socketImpl;
            state = CONNECTED;
        } else {
            impl = new PlainSocketImpl();
            socket = new Socket(impl);
            socket.getImpl();
        }
        socket.channel = this;
    }

    public Socket socket() {
        return socket;
    }

    public boolean isConnected() {
        return state == CONNECTED;
    }

    public boolean isConnectionPending() {
        return state == PENDING;
    }

    private void ensureOpen() throws ClosedChannelException {
        if (!isOpen()) {
            throw new ClosedChannelException();
        }
    }

    public boolean connect(SocketAddress address) throws IOException {
        ensureOpen();
        if (state == CONNECTED) {
            throw new AlreadyConnectedException();
        }
        if (state == PENDING) {
            throw new ConnectionPendingException();
        }
        if (!(address instanceof InetSocketAddress)) {
            throw new UnsupportedAddressTypeException();
        }
        InetSocketAddress target = (InetSocketAddress) address;
        if (target.isUnresolved()) {
            throw new UnresolvedAddressException();
        }
        remote = target;
        if (isBlocking()) {
            boolean completed = false;
            try {
                begin();
                socket.connect(target);
                completed = true;
            } finally {
                end(completed);
            }
            state = CONNECTED;
            return true;
        }
        if (impl.connectNonBlocking(target.getAddress(), target.getPort())) {
            connected();
            return true;
        }
        state = PENDING;
        return false;
    }

    private void connected() {
        impl.address = remote.getAddress();
        socket.setConnected();
        state = CONNECTED;
    }

    public boolean finishConnect() throws IOException {
        ensureOpen();
        if (state == CONNECTED) {
            return true;
        }
        if (state != PENDING) {
            throw new NoConnectionPendingException();
        }
        boolean completed = false;
        try {
            begin();
            for (;;) {
                if (writable(isBlocking() ? 100 : 0)) {
                    impl.finishConnection(remote.getAddress(), remote.getPort());
                    connected();
                    completed = true;
                    return true;
                }
                if (!isBlocking() || !isOpen()) {
                    completed = true;
                    return false;
                }
            }
        } finally {
            end(completed);
        }
    }

    // Whether the socket can take data (a started connect has ended) within millis.
    private boolean writable(long millis) {
        java.io.FileDescriptor fd = impl.fd;
        if (fd == null) {
            return false;
        }
        int[] flags = new int[1];
        return SelectorImpl.selectOne(null, fd, millis, flags) && flags[0] == 2;
    }

    private SocketInputStream input() throws IOException {
        ensureOpen();
        if (state != CONNECTED) {
            throw new NotYetConnectedException();
        }
        return (SocketInputStream) impl.getInputStream();
    }

    public int read(ByteBuffer dst) throws IOException {
        SocketInputStream in = input();
        int room = Math.min(dst.remaining(), 65536);
        if (room == 0) {
            return 0;
        }
        if (!isBlocking() && !impl.selectRead()) {
            return 0;
        }
        byte[] bytes = new byte[room];
        int count = 0;
        boolean completed = false;
        try {
            begin();
            count = in.read(bytes, 0, room);
            completed = true;
        } finally {
            end(completed);
        }
        if (count > 0) {
            dst.put(bytes, 0, count);
        }
        return count;
    }

    public long read(ByteBuffer[] dsts, int offset, int length) throws IOException {
        if (offset < 0 || length < 0 || offset > dsts.length - length) {
            throw new IndexOutOfBoundsException();
        }
        long total = 0;
        for (int i = offset; i < offset + length; i++) {
            if (!dsts[i].hasRemaining()) {
                continue;
            }
            int count = read(dsts[i]);
            if (count < 0) {
                return total == 0 ? -1 : total;
            }
            total += count;
            if (dsts[i].hasRemaining()) {
                break;
            }
        }
        return total;
    }

    public int write(ByteBuffer src) throws IOException {
        ensureOpen();
        if (state != CONNECTED) {
            throw new NotYetConnectedException();
        }
        SocketOutputStream out = (SocketOutputStream) impl.getOutputStream();
        int count = Math.min(src.remaining(), 65536);
        if (count == 0) {
            return 0;
        }
        byte[] bytes = new byte[count];
        int position = src.position();
        src.get(bytes);
        int sent = 0;
        boolean completed = false;
        try {
            begin();
            if (isBlocking()) {
                out.write(bytes, 0, count);
                sent = count;
            } else {
                sent = out.writeNonBlocking(bytes, 0, count);
            }
            completed = true;
        } finally {
            end(completed);
            src.position(position + sent);
        }
        return sent;
    }

    public long write(ByteBuffer[] srcs, int offset, int length) throws IOException {
        if (offset < 0 || length < 0 || offset > srcs.length - length) {
            throw new IndexOutOfBoundsException();
        }
        long total = 0;
        for (int i = offset; i < offset + length; i++) {
            int count = write(srcs[i]);
            total += count;
            if (srcs[i].hasRemaining()) {
                break;
            }
        }
        return total;
    }

    protected void implCloseSelectableChannel() throws IOException {
        socket.close();
        impl.close();
    }

    protected void implConfigureBlocking(boolean block) {
    }
}
