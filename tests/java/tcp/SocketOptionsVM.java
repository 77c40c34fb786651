// expected: vm
// Socket options set and read back (buffer sizes as set, not as the OS doubles them), a zero
// linger time resetting the connection, and wrong option values refused.
import java.io.*;
import java.lang.reflect.Field;
import java.net.*;

public class SocketOptionsVM {
    public static void main(String[] args) throws Exception {
        InetAddress loopback = InetAddress.getByName("127.0.0.1");
        ServerSocket server = new ServerSocket();
        server.setReuseAddress(true);
        System.out.println("server SO_REUSEADDR " + server.getReuseAddress());
        server.bind(new InetSocketAddress(loopback, 0));
        Socket client = new Socket(loopback, server.getLocalPort());
        Socket accepted = server.accept();

        System.out.println("TCP_NODELAY " + client.getTcpNoDelay());
        client.setTcpNoDelay(true);
        System.out.println("TCP_NODELAY " + client.getTcpNoDelay());
        client.setKeepAlive(true);
        System.out.println("SO_KEEPALIVE " + client.getKeepAlive());
        client.setOOBInline(true);
        System.out.println("SO_OOBINLINE " + client.getOOBInline());
        client.setSoTimeout(1500);
        System.out.println("SO_TIMEOUT " + client.getSoTimeout());
        client.setReceiveBufferSize(65536);
        System.out.println("SO_RCVBUF " + client.getReceiveBufferSize());
        client.setSendBufferSize(65536);
        System.out.println("SO_SNDBUF " + client.getSendBufferSize());
        System.out.println("SO_LINGER " + client.getSoLinger());
        client.setSoLinger(true, 5);
        System.out.println("SO_LINGER " + client.getSoLinger());
        client.setSoLinger(false, 5);
        System.out.println("SO_LINGER " + client.getSoLinger());
        client.setTrafficClass(0x10);
        System.out.println("IP_TOS " + client.getTrafficClass());

        // The implementation's own checks.
        Field implField = Socket.class.getDeclaredField("socketImpl");
        implField.setAccessible(true);
        SocketImpl impl = (SocketImpl) implField.get(client);
        try {
            impl.setOption(SocketOptions.TCP_NODELAY, new Integer(1));
        } catch (IllegalArgumentException e) {
            System.out.println("Integer for a Boolean option: " + e.getClass().getName());
        }
        try {
            impl.setOption(SocketOptions.SO_BINDADDR, loopback);
        } catch (IllegalArgumentException e) {
            System.out.println("SO_BINDADDR set: " + e.getClass().getName());
        }
        try {
            impl.setOption(0x7777, Boolean.TRUE);
        } catch (IllegalArgumentException e) {
            System.out.println("unknown option: " + e.getClass().getName());
        }
        try {
            impl.setOption(SocketOptions.TCP_NODELAY, null);
        } catch (SocketException e) {
            System.out.println("null value: " + e.getMessage());
        }
        System.out.println("SO_BINDADDR " + ((InetAddress) impl.getOption(SocketOptions.SO_BINDADDR)).getHostAddress());

        // Linger 0: the close resets the connection.
        client.setSoLinger(true, 0);
        System.out.println("SO_LINGER " + client.getSoLinger());
        client.close();
        try {
            int b = accepted.getInputStream().read();
            System.out.println("peer read " + b);
        } catch (SocketException e) {
            System.out.println("peer: " + e.getMessage());
        }
        accepted.close();
        server.close();
    }
}
