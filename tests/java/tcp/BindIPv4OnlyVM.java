// expected: vm
// With java.net.preferIPv4Stack set before the first socket, sockets are IPv4: an IPv6
// address is bound through its IPv4 form (the socket keeps the object it was given), and one
// without such a form is refused.
import java.net.*;

public class BindIPv4OnlyVM {
    public static void main(String[] args) throws Exception {
        System.setProperty("java.net.preferIPv4Stack", "TRUE");
        ServerSocket loopback = new ServerSocket(0, 1, InetAddress.getByName("::1"));
        System.out.println("::1 bound as " + loopback.getInetAddress().getHostAddress());
        Socket client = new Socket("127.0.0.1", loopback.getLocalPort());
        Socket accepted = loopback.accept();
        System.out.println("peer " + accepted.getInetAddress().getHostAddress());
        System.out.println("local " + client.getLocalAddress().getHostAddress());
        client.close();
        accepted.close();
        loopback.close();
        ServerSocket any = new ServerSocket(0, 1, InetAddress.getByName("::"));
        System.out.println(":: bound as " + any.getInetAddress().getHostAddress());
        any.close();
        try {
            new ServerSocket(0, 1, InetAddress.getByName("fe80::1"));
            System.out.println("fe80::1 bound");
        } catch (IllegalArgumentException e) {
            System.out.println("fe80::1: " + e.getClass().getName());
        }
    }
}
