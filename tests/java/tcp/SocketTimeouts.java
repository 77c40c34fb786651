// Time-outs: a read on a silent connection, an accept without clients, and a timed connect
// to a listener whose queue is full (its connection requests go unanswered). SocketTimeoutsVM has
// this system's texts of the read and connect time-outs.
import java.io.*;
import java.net.*;

public class SocketTimeouts {
    public static void main(String[] args) throws Exception {
        InetAddress loopback = InetAddress.getByName("127.0.0.1");
        ServerSocket server = new ServerSocket(0, 5, loopback);
        Socket client = new Socket(loopback, server.getLocalPort());
        Socket accepted = server.accept();
        client.setSoTimeout(200);
        System.out.println("SO_TIMEOUT " + client.getSoTimeout());
        InputStream in = client.getInputStream();
        try {
            in.read();
            System.out.println("read returned");
        } catch (SocketTimeoutException e) {
            System.out.println("read: " + e.getClass().getName());
        }
        // The socket stays usable after a time-out.
        accepted.getOutputStream().write(42);
        System.out.println("then read " + in.read());
        client.close();
        accepted.close();

        server.setSoTimeout(300);
        try {
            server.accept();
            System.out.println("accepted");
        } catch (SocketTimeoutException e) {
            System.out.println("accept: " + e.getMessage());
        }
        server.close();

        // A queue of one connection (backlog 1 holds two): later requests are dropped.
        ServerSocket full = new ServerSocket(0, 1, loopback);
        Socket[] clients = new Socket[6];
        String outcome = "every connect succeeded";
        for (int i = 0; i < clients.length; i++) {
            clients[i] = new Socket();
            try {
                clients[i].connect(new InetSocketAddress(loopback, full.getLocalPort()), 500);
            } catch (SocketTimeoutException e) {
                outcome = "timed connect: " + e.getClass().getName() + ", connected " + clients[i].isConnected();
                break;
            }
        }
        System.out.println(outcome);
        for (int i = 0; i < clients.length; i++) {
            if (clients[i] != null) {
                clients[i].close();
            }
        }
        full.close();
    }
}
