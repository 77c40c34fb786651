// expected: vm
import java.net.MulticastSocket;

// A time to live of 0 is refused by this system's multicast sockets with IllegalArgumentException
// (the host takes it); the largest, 255, is kept.
public class MulticastVM {
    public static void main(String[] args) throws Exception {
        MulticastSocket socket = new MulticastSocket(0);
        try {
            socket.setTimeToLive(0);
        } catch (IllegalArgumentException e) {
            System.out.println("ttl 0: IllegalArgumentException");
        }
        socket.setTimeToLive(255);
        System.out.println("ttl " + socket.getTimeToLive());
        socket.close();
    }
}
