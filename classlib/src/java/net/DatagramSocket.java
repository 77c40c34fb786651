/* A UDP socket: sends and receives DatagramPackets, optionally connected to one peer. */
package java.net;

import java.io.IOException;

public class DatagramSocket {
    private static DatagramSocketImplFactory factory;

    DatagramSocketImpl impl;
    private boolean created;
    private boolean bound;
    private boolean closed;
    private final Object closeLock = new Object();
    private InetAddress connectedAddress;
    private int connectedPort = -1;

    public DatagramSocket() throws SocketException {
        this(new InetSocketAddress(0));
    }

    protected DatagramSocket(DatagramSocketImpl impl) {
        if (impl == null) {
            throw new NullPointerException();
        }
        this.impl = impl;
    }

    public DatagramSocket(SocketAddress bindaddr) throws SocketException {
        createImpl();
        if (bindaddr != null) {
            try {
                bind(bindaddr);
            } finally {
                if (!isBound()) {
                    close();
                }
            }
        }
    }

    public DatagramSocket(int port) throws SocketException {
        this(port, null);
    }

    public DatagramSocket(int port, InetAddress laddr) throws SocketException {
        this(new InetSocketAddress(laddr, port));
    }

    void createImpl() throws SocketException {
        if (impl == null) {
            impl = factory != null ? factory.createDatagramSocketImpl() : new PlainDatagramSocketImpl();
        }
        impl.create();
        created = true;
    }

    DatagramSocketImpl getImpl() throws SocketException {
        if (!created) {
            createImpl();
        }
        return impl;
    }

    // On an IPv6 socket the wildcard is ::, so that both families arrive.
    static InetAddress wildcardFor(DatagramSocketImpl impl, InetAddress address) {
        if (address.isAnyLocalAddress() && impl.isIpv6Socket && !(address instanceof Inet6Address)) {
            return new Inet6Address(null, new byte[16], 0);
        }
        return address;
    }

    public synchronized void bind(SocketAddress addr) throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (isBound()) {
            throw new SocketException("already bound");
        }
        if (addr == null) {
            addr = new InetSocketAddress(0);
        }
        if (!(addr instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type!");
        }
        InetSocketAddress epoint = (InetSocketAddress) addr;
        if (epoint.isUnresolved()) {
            throw new SocketException("Unresolved address");
        }
        DatagramSocketImpl current = getImpl();
        current.bind(epoint.getPort(), wildcardFor(current, epoint.getAddress()));
        bound = true;
    }

    public void connect(InetAddress address, int port) {
        try {
            connectInternal(address, port);
        } catch (SocketException e) {
            throw new Error("connect failed", e);
        }
    }

    public void connect(SocketAddress addr) throws SocketException {
        if (addr == null) {
            throw new IllegalArgumentException("Address can't be null");
        }
        if (!(addr instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetSocketAddress epoint = (InetSocketAddress) addr;
        if (epoint.isUnresolved()) {
            throw new SocketException("Unresolved address");
        }
        connectInternal(epoint.getAddress(), epoint.getPort());
    }

    private synchronized void connectInternal(InetAddress address, int port) throws SocketException {
        if (port < 0 || port > 0xFFFF) {
            throw new IllegalArgumentException("connect: " + port);
        }
        if (address == null) {
            throw new IllegalArgumentException("connect: null address");
        }
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (!isBound()) {
            bind(new InetSocketAddress(0));
        }
        getImpl().connect(address, port);
        connectedAddress = address;
        connectedPort = port;
    }

    public void disconnect() {
        synchronized (this) {
            if (isClosed() || connectedAddress == null) {
                return;
            }
            impl.disconnect();
            connectedAddress = null;
            connectedPort = -1;
        }
    }

    public boolean isBound() {
        return bound;
    }

    public boolean isConnected() {
        return connectedAddress != null;
    }

    public InetAddress getInetAddress() {
        return connectedAddress;
    }

    public int getPort() {
        return connectedPort;
    }

    public SocketAddress getRemoteSocketAddress() {
        return isConnected() ? new InetSocketAddress(connectedAddress, connectedPort) : null;
    }

    public SocketAddress getLocalSocketAddress() {
        if (isClosed() || !isBound()) {
            return null;
        }
        return new InetSocketAddress(getLocalAddress(), getLocalPort());
    }

    public void send(DatagramPacket p) throws IOException {
        synchronized (p) {
            if (isClosed()) {
                throw new SocketException("Socket is closed");
            }
            if (connectedAddress != null) {
                if (p.getAddress() == null) {
                    p.setAddress(connectedAddress);
                    p.setPort(connectedPort);
                } else if (!p.getAddress().equals(connectedAddress) || p.getPort() != connectedPort) {
                    throw new IllegalArgumentException("connected address and packet address differ");
                }
            } else if (p.getAddress() == null) {
                throw new IllegalArgumentException("Address not set");
            }
            if (!isBound()) {
                bind(new InetSocketAddress(0));
            }
            getImpl().send(p);
        }
    }

    public synchronized void receive(DatagramPacket p) throws IOException {
        synchronized (p) {
            if (!isBound()) {
                bind(new InetSocketAddress(0));
            }
            if (isClosed()) {
                throw new SocketException("Socket is closed");
            }
            getImpl().receive(p);
        }
    }

    public InetAddress getLocalAddress() {
        if (isClosed()) {
            return null;
        }
        try {
            InetAddress local = (InetAddress) getImpl().getOption(SocketOptions.SO_BINDADDR);
            if (local == null || local.isAnyLocalAddress()) {
                return new Inet4Address("0.0.0.0", 0);
            }
            return local;
        } catch (Exception e) {
            return new Inet4Address("0.0.0.0", 0);
        }
    }

    public int getLocalPort() {
        if (isClosed()) {
            return -1;
        }
        try {
            return getImpl().getLocalPort();
        } catch (Exception e) {
            return 0;
        }
    }

    private void checkOpen() throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
    }

    public synchronized void setSoTimeout(int timeout) throws SocketException {
        checkOpen();
        if (timeout < 0) {
            throw new IllegalArgumentException("timeout < 0");
        }
        getImpl().setOption(SocketOptions.SO_TIMEOUT, new Integer(timeout));
    }

    public synchronized int getSoTimeout() throws SocketException {
        checkOpen();
        Object value = getImpl().getOption(SocketOptions.SO_TIMEOUT);
        return value instanceof Integer ? ((Integer) value).intValue() : 0;
    }

    public synchronized void setSendBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("negative send size");
        }
        checkOpen();
        getImpl().setOption(SocketOptions.SO_SNDBUF, new Integer(size));
    }

    public synchronized int getSendBufferSize() throws SocketException {
        checkOpen();
        Object value = getImpl().getOption(SocketOptions.SO_SNDBUF);
        return value instanceof Integer ? ((Integer) value).intValue() : 0;
    }

    public synchronized void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("invalid receive size");
        }
        checkOpen();
        getImpl().setOption(SocketOptions.SO_RCVBUF, new Integer(size));
    }

    public synchronized int getReceiveBufferSize() throws SocketException {
        checkOpen();
        Object value = getImpl().getOption(SocketOptions.SO_RCVBUF);
        return value instanceof Integer ? ((Integer) value).intValue() : 0;
    }

    public synchronized void setReuseAddress(boolean on) throws SocketException {
        checkOpen();
        getImpl().setOption(SocketOptions.SO_REUSEADDR, Boolean.valueOf(on));
    }

    public synchronized boolean getReuseAddress() throws SocketException {
        checkOpen();
        return ((Boolean) getImpl().getOption(SocketOptions.SO_REUSEADDR)).booleanValue();
    }

    public synchronized void setBroadcast(boolean on) throws SocketException {
        checkOpen();
        getImpl().setOption(SocketOptions.SO_BROADCAST, Boolean.valueOf(on));
    }

    public synchronized boolean getBroadcast() throws SocketException {
        checkOpen();
        return ((Boolean) getImpl().getOption(SocketOptions.SO_BROADCAST)).booleanValue();
    }

    public synchronized void setTrafficClass(int tc) throws SocketException {
        if (tc < 0 || tc > 255) {
            throw new IllegalArgumentException("tc is not in range 0 -- 255");
        }
        checkOpen();
        getImpl().setOption(SocketOptions.IP_TOS, new Integer(tc));
    }

    public synchronized int getTrafficClass() throws SocketException {
        checkOpen();
        return ((Integer) getImpl().getOption(SocketOptions.IP_TOS)).intValue();
    }

    public void close() {
        synchronized (closeLock) {
            if (closed) {
                return;
            }
            if (impl != null) {
                impl.close();
            }
            closed = true;
        }
    }

    public boolean isClosed() {
        synchronized (closeLock) {
            return closed;
        }
    }

    public static synchronized void setDatagramSocketImplFactory(DatagramSocketImplFactory fac) throws IOException {
        if (factory != null) {
            throw new SocketException("factory already defined");
        }
        factory = fac;
    }
}
