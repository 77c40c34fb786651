/* The socket implementation behind Socket and ServerSocket. The VM's natives reach fd,
 * isIpv6Socket, address, port, localport and timeout by name. */
package java.net;

import java.io.FileDescriptor;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

public abstract class SocketImpl implements SocketOptions {
    protected FileDescriptor fd;
    FileDescriptor fd_ipv6;        // unused: one descriptor serves both families
    boolean isIpv6Socket;          // created in the IPv6 family
    protected InetAddress address; // remote after connect or accept, local after bind
    protected int port;
    protected int localport;
    int timeout;                   // read and accept time-out in milliseconds, 0: none

    public SocketImpl() {
    }

    protected abstract void create(boolean stream) throws IOException;

    protected abstract void connect(String host, int port) throws IOException;

    protected abstract void connect(InetAddress address, int port) throws IOException;

    protected abstract void connect(SocketAddress address, int timeout) throws IOException;

    protected abstract void bind(InetAddress host, int port) throws IOException;

    protected abstract void listen(int backlog) throws IOException;

    protected abstract void accept(SocketImpl s) throws IOException;

    protected abstract InputStream getInputStream() throws IOException;

    protected abstract OutputStream getOutputStream() throws IOException;

    protected abstract int available() throws IOException;

    protected abstract void close() throws IOException;

    protected abstract void sendUrgentData(int data) throws IOException;

    protected void shutdownInput() throws IOException {
        throw new IOException("Method not implemented!");
    }

    protected void shutdownOutput() throws IOException {
        throw new IOException("Method not implemented!");
    }

    protected FileDescriptor getFileDescriptor() {
        return fd;
    }

    protected InetAddress getInetAddress() {
        return address;
    }

    protected int getPort() {
        return port;
    }

    protected int getLocalPort() {
        return localport;
    }

    protected boolean supportsUrgentData() {
        return false;
    }

    protected void setPerformancePreferences(int connectionTime, int latency, int bandwidth) {
    }

    public String toString() {
        return "Socket[addr=" + getInetAddress() + ",port=" + getPort() + ",localport=" + getLocalPort() + "]";
    }
}
