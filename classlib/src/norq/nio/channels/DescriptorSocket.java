/* A Socket that only carries a file's descriptor: the form in which the sendfile native takes
 * its destination (Socket.socketImpl, then SocketImpl.fd), so that a file channel can have the
 * system copy from one file to another. It is never connected, read or written: every socket
 * operation of its implementation fails. */
package norq.nio.channels;

import java.io.FileDescriptor;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.Socket;
import java.net.SocketAddress;
import java.net.SocketException;
import java.net.SocketImpl;

final class DescriptorSocket extends Socket {
    DescriptorSocket(FileDescriptor fd) throws SocketException {
        super(new Impl(fd));
    }

    private static final class Impl extends SocketImpl {
        Impl(FileDescriptor fd) {
            this.fd = fd;
        }

        private static IOException unsupported() {
            return new SocketException("Not a socket");
        }

        protected void create(boolean stream) throws IOException {
            throw unsupported();
        }

        protected void connect(String host, int port) throws IOException {
            throw unsupported();
        }

        protected void connect(InetAddress address, int port) throws IOException {
            throw unsupported();
        }

        protected void connect(SocketAddress address, int timeout) throws IOException {
            throw unsupported();
        }

        protected void bind(InetAddress host, int port) throws IOException {
            throw unsupported();
        }

        protected void listen(int backlog) throws IOException {
            throw unsupported();
        }

        protected void accept(SocketImpl s) throws IOException {
            throw unsupported();
        }

        protected InputStream getInputStream() throws IOException {
            throw unsupported();
        }

        protected OutputStream getOutputStream() throws IOException {
            throw unsupported();
        }

        protected int available() throws IOException {
            throw unsupported();
        }

        protected void close() {
        }

        protected void sendUrgentData(int data) throws IOException {
            throw unsupported();
        }

        public void setOption(int optID, Object value) throws SocketException {
            throw new SocketException("Not a socket");
        }

        public Object getOption(int optID) throws SocketException {
            throw new SocketException("Not a socket");
        }
    }
}
