/* A TCP client socket (or the accepted end of a server's connection). */
package java.net;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

public class Socket {
    private static SocketImplFactory factory;

    SocketImpl socketImpl;
    private boolean created;
    private boolean bound;
    private boolean connected;
    private boolean closed;
    private boolean shutIn;
    private boolean shutOut;
    private final Object closeLock = new Object();
    java.nio.channels.SocketChannel channel;  // the channel this socket belongs to, if any

    public Socket() {
        socketImpl = newImpl();
    }

    protected Socket(SocketImpl impl) throws SocketException {
        socketImpl = impl;
    }

    public Socket(String host, int port) throws UnknownHostException, IOException {
        this(InetAddress.getByName(host), port, null, 0);
    }

    public Socket(InetAddress address, int port) throws IOException {
        this(address, port, null, 0);
    }

    public Socket(String host, int port, InetAddress localAddr, int localPort) throws IOException {
        this(InetAddress.getByName(host), port, localAddr, localPort);
    }

    public Socket(InetAddress address, int port, InetAddress localAddr, int localPort) throws IOException {
        socketImpl = newImpl();
        if (address == null) {
            throw new NullPointerException();
        }
        try {
            if (localAddr != null || localPort != 0) {
                bind(new InetSocketAddress(localAddr, localPort));
            }
            connect(new InetSocketAddress(address, port));
        } catch (IOException e) {
            close();
            throw e;
        }
    }

    /** @deprecated use DatagramSocket for datagrams */
    public Socket(String host, int port, boolean stream) throws IOException {
        this(InetAddress.getByName(host), port, null, 0);
        if (!stream) {
            throw new SocketException("Datagram sockets are not supported here");
        }
    }

    /** @deprecated use DatagramSocket for datagrams */
    public Socket(InetAddress host, int port, boolean stream) throws IOException {
        this(host, port, null, 0);
        if (!stream) {
            throw new SocketException("Datagram sockets are not supported here");
        }
    }

    private static SocketImpl newImpl() {
        return factory != null ? factory.createSocketImpl() : new PlainSocketImpl();
    }

    SocketImpl getImpl() throws SocketException {
        if (!created) {
            try {
                socketImpl.create(true);
            } catch (SocketException e) {
                throw e;
            } catch (IOException e) {
                throw new SocketException(e.getMessage());
            }
            created = true;
        }
        return socketImpl;
    }

    // After ServerSocket's accept filled the impl.
    void setAccepted() {
        created = true;
        bound = true;
        connected = true;
    }

    // After a socket channel completed its connect.
    void setConnected() {
        created = true;
        bound = true;
        connected = true;
    }

    public void connect(SocketAddress endpoint) throws IOException {
        connect(endpoint, 0);
    }

    public void connect(SocketAddress endpoint, int timeout) throws IOException {
        if (endpoint == null) {
            throw new IllegalArgumentException("connect: The address can't be null");
        }
        if (timeout < 0) {
            throw new IllegalArgumentException("connect: timeout can't be negative");
        }
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (connected) {
            throw new SocketException("already connected");
        }
        if (!(endpoint instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetSocketAddress target = (InetSocketAddress) endpoint;
        if (target.isUnresolved()) {
            throw new UnknownHostException(target.getHostName());
        }
        getImpl().connect(target, timeout);
        connected = true;
        bound = true;
    }

    public void bind(SocketAddress bindpoint) throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (bound) {
            throw new SocketException("Already bound");
        }
        if (bindpoint != null && !(bindpoint instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetSocketAddress local = (InetSocketAddress) bindpoint;
        if (local != null && local.isUnresolved()) {
            throw new SocketException("Unresolved address");
        }
        if (local == null) {
            local = new InetSocketAddress(0);
        }
        getImpl().bind(local.getAddress(), local.getPort());
        bound = true;
    }

    public InetAddress getInetAddress() {
        return connected ? socketImpl.getInetAddress() : null;
    }

    public InetAddress getLocalAddress() {
        if (!bound) {
            return PlainSocketImpl.anyLocalAddress(false);
        }
        try {
            return (InetAddress) getImpl().getOption(SocketOptions.SO_BINDADDR);
        } catch (Exception e) {
            return PlainSocketImpl.anyLocalAddress(false);
        }
    }

    public int getPort() {
        return connected ? socketImpl.getPort() : 0;
    }

    public int getLocalPort() {
        return bound ? socketImpl.getLocalPort() : -1;
    }

    public SocketAddress getRemoteSocketAddress() {
        return connected ? new InetSocketAddress(getInetAddress(), getPort()) : null;
    }

    public SocketAddress getLocalSocketAddress() {
        return bound ? new InetSocketAddress(getLocalAddress(), getLocalPort()) : null;
    }

    public InputStream getInputStream() throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (!connected) {
            throw new SocketException("Socket is not connected");
        }
        if (shutIn) {
            throw new SocketException("Socket input is shutdown");
        }
        return socketImpl.getInputStream();
    }

    public OutputStream getOutputStream() throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (!connected) {
            throw new SocketException("Socket is not connected");
        }
        if (shutOut) {
            throw new SocketException("Socket output is shutdown");
        }
        return socketImpl.getOutputStream();
    }

    private Object option(int id) throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        return getImpl().getOption(id);
    }

    // Setters leave a closed socket to the implementation, which reports it.
    private void setOption(int id, Object value) throws SocketException {
        SocketImpl impl = closed ? socketImpl : getImpl();
        impl.setOption(id, value);
    }

    public void setTcpNoDelay(boolean on) throws SocketException {
        setOption(SocketOptions.TCP_NODELAY, Boolean.valueOf(on));
    }

    public boolean getTcpNoDelay() throws SocketException {
        return ((Boolean) option(SocketOptions.TCP_NODELAY)).booleanValue();
    }

    public void setSoLinger(boolean on, int linger) throws SocketException {
        if (!on) {
            setOption(SocketOptions.SO_LINGER, new Integer(-1));
            return;
        }
        if (linger < 0) {
            throw new IllegalArgumentException("invalid value for SO_LINGER");
        }
        setOption(SocketOptions.SO_LINGER, new Integer(linger > 65535 ? 65535 : linger));
    }

    public int getSoLinger() throws SocketException {
        Object value = option(SocketOptions.SO_LINGER);
        return value instanceof Integer ? ((Integer) value).intValue() : -1;
    }

    public void sendUrgentData(int data) throws IOException {
        getImpl().sendUrgentData(data);
    }

    public void setOOBInline(boolean on) throws SocketException {
        setOption(SocketOptions.SO_OOBINLINE, Boolean.valueOf(on));
    }

    public boolean getOOBInline() throws SocketException {
        return ((Boolean) option(SocketOptions.SO_OOBINLINE)).booleanValue();
    }

    public synchronized void setSoTimeout(int timeout) throws SocketException {
        if (timeout < 0) {
            throw new IllegalArgumentException("timeout can't be negative");
        }
        setOption(SocketOptions.SO_TIMEOUT, new Integer(timeout));
    }

    public synchronized int getSoTimeout() throws SocketException {
        Object value = option(SocketOptions.SO_TIMEOUT);
        return value instanceof Integer ? ((Integer) value).intValue() : 0;
    }

    public synchronized void setSendBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("negative send size");
        }
        setOption(SocketOptions.SO_SNDBUF, new Integer(size));
    }

    public synchronized int getSendBufferSize() throws SocketException {
        return ((Integer) option(SocketOptions.SO_SNDBUF)).intValue();
    }

    public synchronized void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("invalid receive size");
        }
        setOption(SocketOptions.SO_RCVBUF, new Integer(size));
    }

    public synchronized int getReceiveBufferSize() throws SocketException {
        return ((Integer) option(SocketOptions.SO_RCVBUF)).intValue();
    }

    public void setKeepAlive(boolean on) throws SocketException {
        setOption(SocketOptions.SO_KEEPALIVE, Boolean.valueOf(on));
    }

    public boolean getKeepAlive() throws SocketException {
        return ((Boolean) option(SocketOptions.SO_KEEPALIVE)).booleanValue();
    }

    public void setTrafficClass(int tc) throws SocketException {
        if (tc < 0 || tc > 255) {
            throw new IllegalArgumentException("tc is not in range 0 -- 255");
        }
        setOption(SocketOptions.IP_TOS, new Integer(tc));
    }

    public int getTrafficClass() throws SocketException {
        return ((Integer) option(SocketOptions.IP_TOS)).intValue();
    }

    public void setReuseAddress(boolean on) throws SocketException {
        setOption(SocketOptions.SO_REUSEADDR, Boolean.valueOf(on));
    }

    public boolean getReuseAddress() throws SocketException {
        return ((Boolean) option(SocketOptions.SO_REUSEADDR)).booleanValue();
    }

    public void close() throws IOException {
        synchronized (closeLock) {
            if (closed) {
                return;
            }
            if (created) {
                socketImpl.close();
            }
            closed = true;
        }
    }

    public void shutdownInput() throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (!connected) {
            throw new SocketException("Socket is not connected");
        }
        if (shutIn) {
            throw new SocketException("Socket input is already shutdown");
        }
        getImpl().shutdownInput();
        shutIn = true;
    }

    public void shutdownOutput() throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (!connected) {
            throw new SocketException("Socket is not connected");
        }
        if (shutOut) {
            throw new SocketException("Socket output is already shutdown");
        }
        getImpl().shutdownOutput();
        shutOut = true;
    }

    public String toString() {
        if (connected) {
            return "Socket[addr=" + getInetAddress() + ",port=" + getPort() + ",localport=" + getLocalPort() + "]";
        }
        return "Socket[unconnected]";
    }

    public boolean isConnected() {
        return connected;
    }

    public boolean isBound() {
        return bound;
    }

    public boolean isClosed() {
        synchronized (closeLock) {
            return closed;
        }
    }

    public boolean isInputShutdown() {
        return shutIn;
    }

    public boolean isOutputShutdown() {
        return shutOut;
    }

    public java.nio.channels.SocketChannel getChannel() {
        return channel;
    }

    public static synchronized void setSocketImplFactory(SocketImplFactory fac) throws IOException {
        if (factory != null) {
            throw new SocketException("factory already defined");
        }
        factory = fac;
    }

    public void setPerformancePreferences(int connectionTime, int latency, int bandwidth) {
    }
}
