/* The TCP socket: state in SocketImpl's fields, every OS step a native. A call that fails
 * because another thread closed the socket reports SocketException "Socket closed". */
package java.net;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

class PlainSocketImpl extends SocketImpl {
    private SocketInputStream input;
    private SocketOutputStream output;
    private volatile boolean closed;
    private boolean shutIn;
    private boolean shutOut;

    PlainSocketImpl() {
    }

    // The any-local address of the family new sockets get (ipv4Only: always 0.0.0.0).
    static InetAddress anyLocalAddress(boolean ipv4Only) {
        try {
            if (ipv4Only || InetAddress.preferIPv4Stack()) {
                return InetAddress.getByAddress(new byte[4]);
            }
            return InetAddress.getByAddress(new byte[16]);
        } catch (UnknownHostException e) {
            throw new InternalError();
        }
    }

    boolean isClosed() {
        return closed;
    }

    // The exception for a failed call: "Socket closed" once the socket is closed.
    IOException failure(IOException e) {
        if (closed || fd == null) {
            return new SocketException("Socket closed");
        }
        return e;
    }

    protected void create(boolean stream) throws IOException {
        nativeCreate(stream);
    }

    protected void connect(String host, int port) throws IOException {
        connect(InetAddress.getByName(host), port);
    }

    protected void connect(InetAddress address, int port) throws IOException {
        connectTo(address, port, 0);
    }

    protected void connect(SocketAddress address, int timeout) throws IOException {
        if (!(address instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetSocketAddress target = (InetSocketAddress) address;
        if (target.isUnresolved()) {
            throw new UnknownHostException(target.getHostName());
        }
        connectTo(target.getAddress(), target.getPort(), timeout);
    }

    private void connectTo(InetAddress address, int port, int timeout) throws IOException {
        try {
            nativeConnect(address, port, timeout);
        } catch (IOException e) {
            throw failure(e);
        }
        // The address as the caller named it (with its host name), whatever the OS reported.
        this.address = address;
    }

    // A connect that does not wait: false while it is still under way.
    boolean connectNonBlocking(InetAddress address, int port) throws IOException {
        try {
            nativeConnectNonBlocking(address, port);
        } catch (SocketTimeoutException e) {
            return false;
        }
        nativeFinishConnection(address, port);
        return true;
    }

    void finishConnection(InetAddress address, int port) throws IOException {
        nativeFinishConnection(address, port);
    }

    boolean selectRead() {
        return nativeSelectRead();
    }

    protected void bind(InetAddress host, int port) throws IOException {
        nativeBind(host, port);
    }

    protected void listen(int backlog) throws IOException {
        nativeListen(backlog);
    }

    protected void accept(SocketImpl s) throws IOException {
        for (;;) {
            SocketImpl accepted;
            try {
                accepted = nativeAccept(s);
            } catch (IOException e) {
                throw failure(e);
            }
            if (accepted != null) {
                return;
            }
            if (closed) {
                throw new SocketException("Socket closed");
            }
            if (timeout > 0) {
                throw new SocketTimeoutException("Accept timed out");
            }
        }
    }

    protected synchronized InputStream getInputStream() throws IOException {
        if (closed || fd == null) {
            throw new SocketException("Socket closed");
        }
        if (input == null) {
            input = new SocketInputStream(this);
        }
        return input;
    }

    protected synchronized OutputStream getOutputStream() throws IOException {
        if (closed || fd == null) {
            throw new SocketException("Socket closed");
        }
        if (output == null) {
            output = new SocketOutputStream(this);
        }
        return output;
    }

    protected int available() throws IOException {
        if (shutIn) {
            return 0;
        }
        return getInputStream().available();
    }

    protected void close() throws IOException {
        closed = true;
        nativeClose();
    }

    protected void sendUrgentData(int data) throws IOException {
        nativeSendUrgentData(data);
    }

    protected boolean supportsUrgentData() {
        return nativeSupportsUrgentData();
    }

    protected void shutdownInput() throws IOException {
        nativeShutdown(0);
        shutIn = true;
    }

    protected void shutdownOutput() throws IOException {
        nativeShutdown(1);
        shutOut = true;
    }

    boolean isInputShut() {
        return shutIn;
    }

    boolean isOutputShut() {
        return shutOut;
    }

    public void setOption(int optID, Object value) throws SocketException {
        if (optID == SO_TIMEOUT) {
            if (!(value instanceof Integer)) {
                throw new IllegalArgumentException();
            }
            nativeSetOption(optID, value);
            timeout = ((Integer) value).intValue();
            return;
        }
        nativeSetOption(optID, value);
    }

    public Object getOption(int optID) throws SocketException {
        if (closed || fd == null) {
            throw new SocketException("Socket is closed");
        }
        if (optID == SO_TIMEOUT) {
            return new Integer(timeout);
        }
        return nativeGetOption(optID);
    }

    private native void nativeCreate(boolean stream) throws IOException;

    private native void nativeClose();

    private native void nativeBind(InetAddress address, int port) throws IOException;

    private native void nativeListen(int backlog) throws IOException;

    private native SocketImpl nativeAccept(SocketImpl target) throws IOException;

    private native void nativeConnect(InetAddress address, int port, int timeout) throws IOException;

    private native void nativeConnectNonBlocking(InetAddress address, int port) throws IOException;

    private native void nativeFinishConnection(InetAddress address, int port) throws IOException;

    private native boolean nativeSelectRead();

    private native void nativeSetOption(int option, Object value) throws SocketException;

    private native Object nativeGetOption(int option) throws SocketException;

    private native boolean nativeSupportsUrgentData();

    private native void nativeSendUrgentData(int data) throws IOException;

    private native void nativeShutdown(int how) throws IOException;
}
