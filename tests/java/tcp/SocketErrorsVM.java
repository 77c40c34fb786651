// expected: vm
// Socket failures this system reports with texts of its own: a port in use, a write after the
// output was shut down, an option set on a closed socket, and a bad range given to a socket read
// (ArrayIndexOutOfBoundsException, as the Java SE 6 socket streams throw).
import java.io.*;
import java.net.*;

public class SocketErrorsVM {
    static void show(String what, Throwable t) {
        System.out.println(what + ": " + t.getClass().getName() + ": " + t.getMessage());
    }

    public static void main(String[] args) throws Exception {
        ServerSocket server = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"));
        try {
            new ServerSocket(server.getLocalPort(), 1, InetAddress.getByName("127.0.0.1"));
            System.out.println("bound twice");
        } catch (IOException e) {
            show("in use", e);
        }
        Socket client = new Socket("127.0.0.1", server.getLocalPort());
        Socket accepted = server.accept();
        OutputStream out = client.getOutputStream();
        client.shutdownOutput();
        try {
            out.write(1);
        } catch (IOException e) {
            show("write after shutdown", e);
        }
        try {
            accepted.getInputStream().read(new byte[4], 2, 3);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("bad range: " + e.getClass().getName());
        }
        client.close();
        try {
            client.setTcpNoDelay(true);
        } catch (IOException e) {
            show("set option after close", e);
        }
        accepted.close();
        server.close();
    }
}
