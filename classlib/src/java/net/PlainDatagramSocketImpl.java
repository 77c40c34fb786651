/* The platform's UDP socket: every operation is one of the natives below. */
package java.net;

import java.io.IOException;

class PlainDatagramSocketImpl extends DatagramSocketImpl {
    private boolean connected;

    private native void natCreate(boolean stream) throws SocketException;

    private native void natClose();

    private native void natBind(int port, InetAddress address) throws SocketException;

    private native void natSetOption(int option, Object value) throws SocketException;

    private native Object natGetOption(int option) throws SocketException;

    private native void natConnect(InetAddress address, int port) throws SocketException;

    private native void natDisconnect();

    private native void natSend(DatagramPacket packet, boolean connected) throws IOException;

    private native void natSendNonBlocking(DatagramPacket packet, boolean connected) throws IOException;

    private native void natReceive(DatagramPacket packet, boolean blocking) throws IOException;

    private native int natPeek(InetAddress address) throws IOException;

    private native int natPeekData(DatagramPacket packet) throws IOException;

    private native void natJoin(InetAddress group, Object networkInterface) throws IOException;

    private native void natLeave(InetAddress group, Object networkInterface) throws IOException;

    private native void natSetTTL(int ttl) throws IOException;

    private native int natGetTTL() throws IOException;

    /** The interface's first IPv4 address, null when it has none. */
    static Inet4Address getInet4AddressFromNetworkInterface(NetworkInterface networkInterface) {
        if (networkInterface == null) {
            return null;
        }
        java.util.Enumeration addresses = networkInterface.getInetAddresses();
        while (addresses.hasMoreElements()) {
            Object address = addresses.nextElement();
            if (address instanceof Inet4Address) {
                return (Inet4Address) address;
            }
        }
        return null;
    }

    boolean isIPv6() {
        return isIpv6Socket;
    }

    protected void create() throws SocketException {
        natCreate(false);
    }

    protected void bind(int port, InetAddress address) throws SocketException {
        natBind(port, address);
    }

    protected void send(DatagramPacket packet) throws IOException {
        natSend(packet, connected);
    }

    /** Sends without waiting: a full send buffer throws SocketTimeoutException. */
    void sendNonBlocking(DatagramPacket packet) throws IOException {
        natSendNonBlocking(packet, connected);
    }

    protected void connect(InetAddress address, int port) throws SocketException {
        natConnect(address, port);
        connected = true;
    }

    protected void disconnect() {
        natDisconnect();
        connected = false;
    }

    protected int peek(InetAddress address) throws IOException {
        return natPeek(address);
    }

    protected int peekData(DatagramPacket packet) throws IOException {
        return natPeekData(packet);
    }

    protected void receive(DatagramPacket packet) throws IOException {
        natReceive(packet, true);
    }

    /** Takes a datagram when one is waiting: else SocketTimeoutException "no data available". */
    void receiveNonBlocking(DatagramPacket packet) throws IOException {
        natReceive(packet, false);
    }

    protected void setTTL(byte ttl) throws IOException {
        natSetTTL(ttl & 0xFF);
    }

    protected byte getTTL() throws IOException {
        return (byte) natGetTTL();
    }

    protected void setTimeToLive(int ttl) throws IOException {
        natSetTTL(ttl);
    }

    protected int getTimeToLive() throws IOException {
        return natGetTTL();
    }

    protected void join(InetAddress group) throws IOException {
        natJoin(group, null);
    }

    protected void leave(InetAddress group) throws IOException {
        natLeave(group, null);
    }

    protected void joinGroup(SocketAddress group, NetworkInterface networkInterface) throws IOException {
        natJoin(((InetSocketAddress) group).getAddress(), networkInterface);
    }

    protected void leaveGroup(SocketAddress group, NetworkInterface networkInterface) throws IOException {
        natLeave(((InetSocketAddress) group).getAddress(), networkInterface);
    }

    protected void close() {
        natClose();
    }

    public void setOption(int option, Object value) throws SocketException {
        natSetOption(option, value);
        if (option == SO_TIMEOUT && value instanceof Integer) {
            soTimeout = ((Integer) value).intValue();
        }
    }

    public Object getOption(int option) throws SocketException {
        return natGetOption(option);
    }
}
