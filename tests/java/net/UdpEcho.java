import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.SocketTimeoutException;

// UDP on loopback: datagrams of several sizes both ways, the sender's address and port, an
// empty datagram, truncation to the receive buffer, a connected socket and its disconnect
// (afterwards other senders get through again), and a receive time-out.
public class UdpEcho {
    public static void main(String[] args) throws Exception {
        run("127.0.0.1");
        if (!"true".equals(System.getProperty("java.net.preferIPv4Stack"))) {
            run("::1");
        }
    }

    static void run(String host) throws Exception {
        InetAddress loopback = InetAddress.getByName(host);
        System.out.println("== " + loopback);
        DatagramSocket a = new DatagramSocket(0, loopback);
        DatagramSocket b = new DatagramSocket(new InetSocketAddress(loopback, 0));
        a.setSoTimeout(20000);
        b.setSoTimeout(20000);
        System.out.println("bound " + a.isBound() + " " + (a.getLocalPort() > 0) + " " + a.getLocalAddress());
        int[] sizes = {1, 5, 1000, 8192, 0};
        for (int i = 0; i < sizes.length; i++) {
            byte[] out = new byte[sizes[i]];
            for (int j = 0; j < out.length; j++) {
                out[j] = (byte) (j * 7 + i);
            }
            a.send(new DatagramPacket(out, out.length, loopback, b.getLocalPort()));
            DatagramPacket in = new DatagramPacket(new byte[10000], 10000);
            b.receive(in);
            boolean same = in.getLength() == out.length;
            for (int j = 0; same && j < out.length; j++) {
                same = in.getData()[j] == out[j];
            }
            System.out.println(sizes[i] + " bytes: length " + in.getLength() + " same " + same + " from "
                    + in.getAddress().getHostAddress() + " port ok " + (in.getPort() == a.getLocalPort()));
            // reply with the reversed bytes
            byte[] back = new byte[in.getLength()];
            for (int j = 0; j < back.length; j++) {
                back[j] = in.getData()[back.length - 1 - j];
            }
            b.send(new DatagramPacket(back, back.length, in.getSocketAddress()));
            DatagramPacket reply = new DatagramPacket(new byte[10000], 10000);
            a.receive(reply);
            System.out.println("  reply " + reply.getLength() + (reply.getLength() > 0 ? " last " + reply.getData()[reply.getLength() - 1] : ""));
        }

        // A datagram longer than the buffer fills it; the offset is honoured.
        a.send(new DatagramPacket("0123456789".getBytes(), 10, loopback, b.getLocalPort()));
        byte[] small = new byte[8];
        DatagramPacket part = new DatagramPacket(small, 2, 4);
        b.receive(part);
        System.out.println("truncated " + part.getLength() + " " + new String(small, 0, 0, 8).replace('\0', '.'));

        // Connected: only the peer's datagrams arrive; after disconnect a third socket's do.
        DatagramSocket c = new DatagramSocket(0, loopback);
        b.connect(loopback, a.getLocalPort());
        System.out.println("connected " + b.isConnected() + " port ok " + (b.getPort() == a.getLocalPort()));
        c.send(new DatagramPacket(new byte[] {9}, 1, loopback, b.getLocalPort()));
        a.send(new DatagramPacket(new byte[] {1, 2}, 2, loopback, b.getLocalPort()));
        DatagramPacket got = new DatagramPacket(new byte[10], 10);
        b.receive(got);
        System.out.println("while connected got " + got.getLength() + " from a " + (got.getPort() == a.getLocalPort()));
        b.send(new DatagramPacket(new byte[] {3, 4, 5}, 3));
        a.receive(got);
        System.out.println("connected send " + got.getLength());
        b.disconnect();
        System.out.println("connected " + b.isConnected());
        c.send(new DatagramPacket(new byte[] {7, 7, 7, 7}, 4, loopback, b.getLocalPort()));
        got = new DatagramPacket(new byte[10], 10);
        b.receive(got);
        System.out.println("after disconnect got " + got.getLength() + " from c " + (got.getPort() == c.getLocalPort()));

        b.setSoTimeout(100);
        System.out.println("timeout " + b.getSoTimeout());
        try {
            b.receive(new DatagramPacket(new byte[10], 10));
            System.out.println("received?");
        } catch (SocketTimeoutException e) {
            System.out.println("SocketTimeoutException");
        }
        a.close();
        b.close();
        c.close();
        System.out.println("closed " + a.isClosed() + " " + a.getLocalPort());
    }
}
