/* A UDP socket that joins multicast groups; made with SO_REUSEADDR on before it is bound. */
package java.net;

import java.io.IOException;

public class MulticastSocket extends DatagramSocket {
    private InetAddress interfaceAddress;
    private NetworkInterface networkInterface;

    public MulticastSocket() throws IOException {
        this(new InetSocketAddress(0));
    }

    public MulticastSocket(int port) throws IOException {
        this(new InetSocketAddress(port));
    }

    public MulticastSocket(SocketAddress bindaddr) throws IOException {
        super((SocketAddress) null);
        setReuseAddress(true);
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

    /** @deprecated use setTimeToLive */
    public void setTTL(byte ttl) throws IOException {
        checkOpen();
        getImpl().setTTL(ttl);
    }

    public void setTimeToLive(int ttl) throws IOException {
        if (ttl < 0 || ttl > 255) {
            throw new IllegalArgumentException("ttl out of range");
        }
        checkOpen();
        getImpl().setTimeToLive(ttl);
    }

    /** @deprecated use getTimeToLive */
    public byte getTTL() throws IOException {
        checkOpen();
        return getImpl().getTTL();
    }

    public int getTimeToLive() throws IOException {
        checkOpen();
        return getImpl().getTimeToLive();
    }

    private void checkOpen() throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
    }

    private static void checkGroup(InetAddress group) throws SocketException {
        if (group == null) {
            throw new IllegalArgumentException("null address");
        }
        if (!group.isMulticastAddress()) {
            throw new SocketException("Not a multicast address");
        }
    }

    public void joinGroup(InetAddress mcastaddr) throws IOException {
        checkOpen();
        checkGroup(mcastaddr);
        getImpl().join(mcastaddr);
    }

    public void leaveGroup(InetAddress mcastaddr) throws IOException {
        checkOpen();
        checkGroup(mcastaddr);
        getImpl().leave(mcastaddr);
    }

    public void joinGroup(SocketAddress mcastaddr, NetworkInterface netIf) throws IOException {
        checkOpen();
        if (!(mcastaddr instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        checkGroup(((InetSocketAddress) mcastaddr).getAddress());
        getImpl().joinGroup(mcastaddr, netIf);
    }

    public void leaveGroup(SocketAddress mcastaddr, NetworkInterface netIf) throws IOException {
        checkOpen();
        if (!(mcastaddr instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        checkGroup(((InetSocketAddress) mcastaddr).getAddress());
        getImpl().leaveGroup(mcastaddr, netIf);
    }

    public void setInterface(InetAddress inf) throws SocketException {
        checkOpen();
        getImpl().setOption(SocketOptions.IP_MULTICAST_IF, inf);
        interfaceAddress = inf;
    }

    public InetAddress getInterface() throws SocketException {
        checkOpen();
        if (interfaceAddress != null) {
            return interfaceAddress;
        }
        Object value = getImpl().getOption(SocketOptions.IP_MULTICAST_IF);
        return value instanceof InetAddress ? (InetAddress) value : new Inet4Address("0.0.0.0", 0);
    }

    public void setNetworkInterface(NetworkInterface netIf) throws SocketException {
        checkOpen();
        getImpl().setOption(SocketOptions.IP_MULTICAST_IF2, netIf);
        networkInterface = netIf;
    }

    public NetworkInterface getNetworkInterface() throws SocketException {
        checkOpen();
        return networkInterface;
    }

    public void setLoopbackMode(boolean disable) throws SocketException {
        checkOpen();
        getImpl().setOption(SocketOptions.IP_MULTICAST_LOOP, Boolean.valueOf(disable));
    }

    public boolean getLoopbackMode() throws SocketException {
        checkOpen();
        return ((Boolean) getImpl().getOption(SocketOptions.IP_MULTICAST_LOOP)).booleanValue();
    }

    /** @deprecated use setTimeToLive and send */
    public void send(DatagramPacket p, byte ttl) throws IOException {
        synchronized (p) {
            int old = getTimeToLive();
            setTTL(ttl);
            try {
                send(p);
            } finally {
                setTimeToLive(old);
            }
        }
    }
}
