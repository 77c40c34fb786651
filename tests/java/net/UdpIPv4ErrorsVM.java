// expected: vm
import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.SocketException;

// An IPv4 socket: an IPv6 address with an IPv4 form binds as that form; one without is refused;
// an IPv6 destination cannot be sent to.
public class UdpIPv4ErrorsVM {
    public static void main(String[] args) throws Exception {
        System.setProperty("java.net.preferIPv4Stack", "true");
        DatagramSocket loop = new DatagramSocket(new InetSocketAddress(InetAddress.getByName("::1"), 0));
        System.out.println("::1 binds " + loop.getLocalAddress());
        try {
            new DatagramSocket(new InetSocketAddress(InetAddress.getByName("fe80::1"), 0));
        } catch (IllegalArgumentException e) {
            System.out.println("fe80::1: IllegalArgumentException");
        }
        try {
            loop.send(new DatagramPacket(new byte[1], 1, InetAddress.getByName("::2"), 9));
        } catch (SocketException e) {
            System.out.println("send: " + e.getMessage());
        }
        loop.close();
    }
}
