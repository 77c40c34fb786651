/* A TCP server socket: bound, listening, accepting connections into new Sockets. */
package java.net;

import java.io.IOException;

public class ServerSocket {
    private static SocketImplFactory factory;

    private final SocketImpl impl;
    private boolean created;
    private boolean bound;
    private boolean closed;
    private final Object closeLock = new Object();
    java.nio.channels.ServerSocketChannel channel;  // the channel this socket belongs to, if any

    public ServerSocket() throws IOException {
        impl = factory != null ? factory.createSocketImpl() : new PlainSocketImpl();
    }

    public ServerSocket(int port) throws IOException {
        this(port, 50, null);
    }

    public ServerSocket(int port, int backlog) throws IOException {
        this(port, backlog, null);
    }

    public ServerSocket(int port, int backlog, InetAddress bindAddr) throws IOException {
        this();
        if (port < 0 || port > 0xFFFF) {
            throw new IllegalArgumentException("Port value out of range: " + port);
        }
        try {
            bind(new InetSocketAddress(bindAddr, port), backlog);
        } catch (IOException e) {
            close();
            throw e;
        }
    }

    SocketImpl getImpl() throws SocketException {
        if (!created) {
            try {
                impl.create(true);
            } catch (SocketException e) {
                throw e;
            } catch (IOException e) {
                throw new SocketException(e.getMessage());
            }
            created = true;
        }
        return impl;
    }

    public void bind(SocketAddress endpoint) throws IOException {
        bind(endpoint, 50);
    }

    public void bind(SocketAddress endpoint, int backlog) throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (bound) {
            throw new SocketException("Already bound");
        }
        if (endpoint == null) {
            endpoint = new InetSocketAddress(0);
        }
        if (!(endpoint instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetSocketAddress local = (InetSocketAddress) endpoint;
        if (local.isUnresolved()) {
            throw new SocketException("Unresolved address");
        }
        if (backlog < 1) {
            backlog = 50;
        }
        getImpl().bind(local.getAddress(), local.getPort());
        getImpl().listen(backlog);
        bound = true;
    }

    public InetAddress getInetAddress() {
        return bound ? impl.getInetAddress() : null;
    }

    public int getLocalPort() {
        return bound ? impl.getLocalPort() : -1;
    }

    public SocketAddress getLocalSocketAddress() {
        return bound ? new InetSocketAddress(getInetAddress(), getLocalPort()) : null;
    }

    public Socket accept() throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (!bound) {
            throw new SocketException("Socket is not bound yet");
        }
        Socket s = new Socket((SocketImpl) null);
        implAccept(s);
        return s;
    }

    protected final void implAccept(Socket s) throws IOException {
        if (s.socketImpl == null) {
            s.socketImpl = factory != null ? factory.createSocketImpl() : new PlainSocketImpl();
        }
        getImpl().accept(s.socketImpl);
        s.setAccepted();
    }

    public void close() throws IOException {
        synchronized (closeLock) {
            if (closed) {
                return;
            }
            if (created) {
                impl.close();
            }
            closed = true;
        }
    }

    public java.nio.channels.ServerSocketChannel getChannel() {
        return channel;
    }

    public boolean isBound() {
        return bound;
    }

    public boolean isClosed() {
        synchronized (closeLock) {
            return closed;
        }
    }

    public synchronized void setSoTimeout(int timeout) throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        getImpl().setOption(SocketOptions.SO_TIMEOUT, new Integer(timeout));
    }

    public synchronized int getSoTimeout() throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        Object value = getImpl().getOption(SocketOptions.SO_TIMEOUT);
        return value instanceof Integer ? ((Integer) value).intValue() : 0;
    }

    public void setReuseAddress(boolean on) throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        getImpl().setOption(SocketOptions.SO_REUSEADDR, Boolean.valueOf(on));
    }

    public boolean getReuseAddress() throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        return ((Boolean) getImpl().getOption(SocketOptions.SO_REUSEADDR)).booleanValue();
    }

    public synchronized void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("negative receive size");
        }
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        getImpl().setOption(SocketOptions.SO_RCVBUF, new Integer(size));
    }

    public synchronized int getReceiveBufferSize() throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        return ((Integer) getImpl().getOption(SocketOptions.SO_RCVBUF)).intValue();
    }

    public String toString() {
        if (!bound) {
            return "ServerSocket[unbound]";
        }
        return "ServerSocket[addr=" + impl.getInetAddress() + ",localport=" + impl.getLocalPort() + "]";
    }

    public static synchronized void setSocketFactory(SocketImplFactory fac) throws IOException {
        if (factory != null) {
            throw new SocketException("factory already defined");
        }
        factory = fac;
    }

    public void setPerformancePreferences(int connectionTime, int latency, int bandwidth) {
    }
}
