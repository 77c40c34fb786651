import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.MulticastSocket;
import java.net.NetworkInterface;

// Multicast membership on the loopback interface (named: the emulator cannot read the default
// interface back), time to live, loopback mode and the address checks. Loopback carries no
// multicast, so nothing is delivered here. (MulticastVM has the time
// to live this system refuses.)
public class Multicast {
    public static void main(String[] args) throws Exception {
        MulticastSocket socket = new MulticastSocket(0);
        System.out.println("reuse " + socket.getReuseAddress());
        NetworkInterface lo = NetworkInterface.getByName("lo");
        String[] groups = {"239.1.2.3", "ff02::1234"};
        for (int i = 0; i < groups.length; i++) {
            InetSocketAddress group = new InetSocketAddress(InetAddress.getByName(groups[i]), 0);
            socket.joinGroup(group, lo);
            socket.leaveGroup(group, lo);
            System.out.println("joined and left " + groups[i]);
        }
        try {
            socket.joinGroup(InetAddress.getByName("10.0.0.1"));
        } catch (java.net.SocketException e) {
            System.out.println("10.0.0.1: " + e.getMessage());
        }
        socket.setTimeToLive(255);
        System.out.println("ttl " + socket.getTimeToLive());
        socket.setLoopbackMode(true);
        System.out.println("loopback disabled " + socket.getLoopbackMode());
        socket.close();
    }
}
