// expected: vm
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;
import java.net.SocketTimeoutException;
import java.net.UnknownHostException;

// This system's texts for UDP and resolution failures: a receive time-out, a non-blocking
// receive with nothing waiting (and one with a datagram waiting), an unknown host.
public class UdpErrorsVM {
    public static void main(String[] args) throws Exception {
        InetAddress loopback = InetAddress.getByName("127.0.0.1");
        DatagramSocket socket = new DatagramSocket(0, loopback);
        socket.setSoTimeout(100);
        try {
            socket.receive(new DatagramPacket(new byte[4], 4));
        } catch (SocketTimeoutException e) {
            System.out.println("timed out: " + e.getMessage());
        }

        Field implField = DatagramSocket.class.getDeclaredField("impl");
        implField.setAccessible(true);
        Object impl = implField.get(socket);
        Method nonBlocking = impl.getClass().getDeclaredMethod("receiveNonBlocking", DatagramPacket.class);
        nonBlocking.setAccessible(true);
        DatagramPacket packet = new DatagramPacket(new byte[4], 4);
        try {
            nonBlocking.invoke(impl, packet);
        } catch (InvocationTargetException e) {
            System.out.println("non-blocking: " + e.getCause().getClass().getName() + ": " + e.getCause().getMessage());
        }
        socket.setSoTimeout(0);
        DatagramSocket sender = new DatagramSocket(0, loopback);
        sender.send(new DatagramPacket(new byte[] {1, 2, 3}, 3, loopback, socket.getLocalPort()));
        // The datagram may take a moment: wait for it with a blocking peek first.
        socket.setSoTimeout(30000);
        DatagramPacket first = new DatagramPacket(new byte[4], 4);
        boolean received = false;
        for (int i = 0; i < 300 && !received; i++) {
            try {
                nonBlocking.invoke(impl, first);
                received = true;
            } catch (InvocationTargetException e) {
                Thread.sleep(100);
            }
        }
        System.out.println("non-blocking with data: " + received + " " + first.getLength());

        try {
            InetAddress.getByName("nosuchhost.invalid");
        } catch (UnknownHostException e) {
            System.out.println("unknown: " + e.getMessage());
        }
        try {
            InetAddress.getAllByName("[1::2::3]");
        } catch (UnknownHostException e) {
            System.out.println("bad literal: " + e.getMessage());
        }
        socket.close();
        sender.close();
        try {
            socket.receive(new DatagramPacket(new byte[4], 4));
        } catch (java.net.SocketException e) {
            System.out.println("closed: " + e.getMessage());
        }
    }
}
