import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;

// Closing sockets while several threads are blocked in calls on them: reads on accepted
// sockets, accepts, datagram receives, a mix, and two readers on one socket. Every thread ends
// with "Socket closed" and the program goes on (a thread blocked or only about to block when
// its socket is closed ends the same way).
public class CloseUnderBlockedThreads {
    static InetAddress loopback;

    // One blocked call and the socket to close under it.
    static abstract class Blocked extends Thread {
        volatile String result = "still running";

        abstract void call() throws Exception;

        abstract void closeSocket() throws Exception;

        public void run() {
            try {
                call();
                result = "returned";
            } catch (Exception e) {
                result = e.getClass().getName() + ": " + e.getMessage();
            }
        }
    }

    static class Reader extends Blocked {
        final Socket socket;

        Reader(Socket socket) {
            this.socket = socket;
        }

        void call() throws Exception {
            result = "read " + socket.getInputStream().read();
        }

        void closeSocket() throws Exception {
            socket.close();
        }
    }

    static class Acceptor extends Blocked {
        final ServerSocket server;

        Acceptor() throws Exception {
            server = new ServerSocket(0, 5, loopback);
        }

        void call() throws Exception {
            server.accept().close();
        }

        void closeSocket() throws Exception {
            server.close();
        }
    }

    static class Receiver extends Blocked {
        final DatagramSocket socket;

        Receiver() throws Exception {
            socket = new DatagramSocket(0, loopback);
        }

        void call() throws Exception {
            socket.receive(new DatagramPacket(new byte[8], 8));
        }

        void closeSocket() {
            socket.close();
        }
    }

    // A connected pair: [0] the client, [1] the accepted end.
    static Socket[] connection() throws Exception {
        ServerSocket server = new ServerSocket(0, 5, loopback);
        Socket client = new Socket(loopback, server.getLocalPort());
        Socket accepted = server.accept();
        server.close();
        return new Socket[] {client, accepted};
    }

    static void run(String name, String kinds, int count) throws Exception {
        Blocked[] threads = new Blocked[count];
        Socket[] clients = new Socket[count];
        Socket shared = null;
        for (int i = 0; i < count; i++) {
            char kind = kinds.charAt(i % kinds.length());
            if (kind == 'r') {
                Socket[] pair = connection();
                clients[i] = pair[0];
                threads[i] = new Reader(pair[1]);
            } else if (kind == 's') {
                if (shared == null) {
                    Socket[] pair = connection();
                    clients[i] = pair[0];
                    shared = pair[1];
                }
                threads[i] = new Reader(shared);
            } else if (kind == 'a') {
                threads[i] = new Acceptor();
            } else {
                threads[i] = new Receiver();
            }
        }
        for (int i = 0; i < count; i++) {
            threads[i].start();
        }
        Thread.sleep(1000);
        for (int i = 0; i < count; i++) {
            threads[i].closeSocket();
        }
        for (int i = 0; i < count; i++) {
            threads[i].join(120000);
        }
        System.out.println(name + ":");
        for (int i = 0; i < count; i++) {
            System.out.println("  " + i + " " + threads[i].getClass().getName() + ": " + threads[i].result);
        }
        for (int i = 0; i < count; i++) {
            if (clients[i] != null) {
                clients[i].close();
            }
        }
    }

    public static void main(String[] args) throws Exception {
        loopback = InetAddress.getByName("127.0.0.1");
        run("a read and an accept", "ra", 2);
        run("two reads", "r", 2);
        run("two accepts", "a", 2);
        run("two receives", "d", 2);
        run("four of a mix", "rad", 4);
        run("sixteen of a mix", "rad", 16);
        run("two reads on one socket", "s", 2);
        System.out.println("done");
    }
}
