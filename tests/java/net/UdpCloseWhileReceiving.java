import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;

// Closing a datagram socket from another thread ends a receive blocked on it with a
// SocketException (before or inside the call, so only the class is printed).
public class UdpCloseWhileReceiving {
    public static void main(String[] args) throws Exception {
        final DatagramSocket socket = new DatagramSocket(0, InetAddress.getByName("127.0.0.1"));
        Thread receiver = new Thread() {
            public void run() {
                try {
                    socket.receive(new DatagramPacket(new byte[4], 4));
                    System.out.println("received a datagram");
                } catch (Exception e) {
                    System.out.println("receiver: " + e.getClass().getName());
                }
            }
        };
        receiver.start();
        Thread.sleep(2000);
        socket.close();
        receiver.join(120000);
        System.out.println("receiver ended: " + !receiver.isAlive());
    }
}
