/* An IP address (or an unresolved host name) and a port. */
package java.net;

public class InetSocketAddress extends SocketAddress {
    private static final long serialVersionUID = 5076001401234631237L;

    private final String hostname;
    private final InetAddress addr;
    private final int port;

    public InetSocketAddress(int port) {
        this((InetAddress) null, port);
    }

    public InetSocketAddress(InetAddress addr, int port) {
        this.port = checkPort(port);
        this.addr = addr != null ? addr : PlainSocketImpl.anyLocalAddress(false);
        this.hostname = null;
    }

    public InetSocketAddress(String hostname, int port) {
        if (hostname == null) {
            throw new IllegalArgumentException("hostname can't be null");
        }
        this.port = checkPort(port);
        InetAddress resolved;
        try {
            resolved = InetAddress.getByName(hostname);
        } catch (UnknownHostException e) {
            resolved = null;
        }
        this.addr = resolved;
        this.hostname = hostname;
    }

    private InetSocketAddress(String hostname, int port, boolean unresolved) {
        this.port = port;
        this.addr = null;
        this.hostname = hostname;
    }

    public static InetSocketAddress createUnresolved(String host, int port) {
        if (host == null) {
            throw new IllegalArgumentException("hostname can't be null");
        }
        return new InetSocketAddress(host, checkPort(port), true);
    }

    private static int checkPort(int port) {
        if (port < 0 || port > 0xFFFF) {
            throw new IllegalArgumentException("port out of range:" + port);
        }
        return port;
    }

    public final int getPort() {
        return port;
    }

    public final InetAddress getAddress() {
        return addr;
    }

    public final String getHostName() {
        if (hostname != null) {
            return hostname;
        }
        return addr != null ? addr.getHostName() : null;
    }

    public final boolean isUnresolved() {
        return addr == null;
    }

    public String toString() {
        if (isUnresolved()) {
            return hostname + ":" + port;
        }
        return addr.toString() + ":" + port;
    }

    public final boolean equals(Object obj) {
        if (!(obj instanceof InetSocketAddress)) {
            return false;
        }
        InetSocketAddress other = (InetSocketAddress) obj;
        if (port != other.port) {
            return false;
        }
        if (addr != null) {
            return addr.equals(other.addr);
        }
        return other.addr == null && hostname.equals(other.hostname);
    }

    public final int hashCode() {
        if (addr != null) {
            return addr.hashCode() + port;
        }
        return hostname.hashCode() + port;
    }
}
