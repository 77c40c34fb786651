// expected: vm
// The texts of a read and a connect that time out are this system's socket error text "socket
// timeout" (the host says "Read timed out" and "Connect timed out").
import java.io.*;
import java.net.*;

public class SocketTimeoutsVM {
    public static void main(String[] args) throws Exception {
        InetAddress loopback = InetAddress.getByName("127.0.0.1");
        ServerSocket server = new ServerSocket(0, 5, loopback);
        Socket client = new Socket(loopback, server.getLocalPort());
        Socket accepted = server.accept();
        client.setSoTimeout(200);
        try {
            client.getInputStream().read();
            System.out.println("read returned");
        } catch (SocketTimeoutException e) {
            System.out.println("read: " + e.getMessage());
        }
        client.close();
        accepted.close();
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
                outcome = "timed connect: " + e.getMessage();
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
