/*
 * A datagram to send or a buffer to receive one into. length is the datagram's size;
 * maxReadLength is how much a receive may store, which setData and setLength fix and a
 * receive leaves alone (the natives read and write both by name).
 */
package java.net;

public final class DatagramPacket {
    byte[] data;
    int offset;
    int length;
    int maxReadLength;
    InetAddress address;
    int port = -1;

    public DatagramPacket(byte[] buf, int offset, int length) {
        setData(buf, offset, length);
    }

    public DatagramPacket(byte[] buf, int length) {
        this(buf, 0, length);
    }

    public DatagramPacket(byte[] buf, int offset, int length, InetAddress address, int port) {
        setData(buf, offset, length);
        setAddress(address);
        setPort(port);
    }

    public DatagramPacket(byte[] buf, int length, InetAddress address, int port) {
        this(buf, 0, length, address, port);
    }

    public DatagramPacket(byte[] buf, int offset, int length, SocketAddress address) throws SocketException {
        setData(buf, offset, length);
        setSocketAddress(address);
    }

    public DatagramPacket(byte[] buf, int length, SocketAddress address) throws SocketException {
        this(buf, 0, length, address);
    }

    public synchronized InetAddress getAddress() {
        return address;
    }

    public synchronized int getPort() {
        return port;
    }

    public synchronized byte[] getData() {
        return data;
    }

    public synchronized int getOffset() {
        return offset;
    }

    public synchronized int getLength() {
        return length;
    }

    public synchronized void setData(byte[] buf, int offset, int length) {
        if (length < 0 || offset < 0 || (buf != null && length + offset > buf.length) || length + offset < 0) {
            throw new IllegalArgumentException("illegal length or offset");
        }
        if (buf == null) {
            throw new NullPointerException("null buffer");
        }
        this.data = buf;
        this.offset = offset;
        this.length = length;
        this.maxReadLength = length;
    }

    public synchronized void setData(byte[] buf) {
        if (buf == null) {
            throw new NullPointerException("null packet buffer");
        }
        setData(buf, 0, buf.length);
    }

    public synchronized void setAddress(InetAddress address) {
        this.address = address;
    }

    public synchronized void setPort(int port) {
        if (port < 0 || port > 0xFFFF) {
            throw new IllegalArgumentException("Port out of range:" + port);
        }
        this.port = port;
    }

    public synchronized void setSocketAddress(SocketAddress address) {
        if (!(address instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("unsupported address type");
        }
        InetSocketAddress inet = (InetSocketAddress) address;
        if (inet.isUnresolved()) {
            throw new IllegalArgumentException("unresolved address");
        }
        setAddress(inet.getAddress());
        setPort(inet.getPort());
    }

    public synchronized SocketAddress getSocketAddress() {
        return new InetSocketAddress(getAddress(), getPort());
    }

    public synchronized void setLength(int length) {
        if (length < 0 || length + offset > data.length || length + offset < 0) {
            throw new IllegalArgumentException("illegal length");
        }
        this.length = length;
        this.maxReadLength = length;
    }
}
