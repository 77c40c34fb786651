// Failures of socket calls: a refused connection, binding twice, operations on closed and
// unconnected sockets, and the argument checks of the socket calls (SocketErrorsVM has the ones
// this system reports with texts of its own).
import java.io.*;
import java.net.*;

public class SocketErrors {
    static void show(String what, Throwable t) {
        System.out.println(what + ": " + t.getClass().getName() + ": " + t.getMessage());
    }

    public static void main(String[] args) throws Exception {
        // A port nobody listens on: bound once, then closed.
        ServerSocket probe = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"));
        int freePort = probe.getLocalPort();
        probe.close();
        try {
            new Socket("127.0.0.1", freePort);
            System.out.println("refused: connected");
        } catch (IOException e) {
            show("refused", e);
        }

        ServerSocket server = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"));
        try {
            server.bind(new InetSocketAddress(0));
        } catch (IOException e) {
            show("bind again", e);
        }

        Socket unconnected = new Socket();
        try {
            unconnected.getInputStream();
        } catch (IOException e) {
            show("unconnected stream", e);
        }
        try {
            unconnected.connect(new InetSocketAddress("127.0.0.1", server.getLocalPort()), -1);
        } catch (IllegalArgumentException e) {
            show("negative connect time-out", e);
        }
        try {
            unconnected.connect(InetSocketAddress.createUnresolved("nowhere.invalid", 80));
        } catch (IOException e) {
            show("unresolved", e);
        }
        unconnected.connect(new InetSocketAddress("127.0.0.1", server.getLocalPort()));
        try {
            unconnected.connect(new InetSocketAddress("127.0.0.1", server.getLocalPort()));
        } catch (IOException e) {
            show("connect twice", e);
        }
        Socket accepted = server.accept();
        OutputStream out = unconnected.getOutputStream();
        unconnected.shutdownOutput();
        try {
            unconnected.shutdownOutput();
        } catch (IOException e) {
            show("shutdown twice", e);
        }
        System.out.println("peer reads: " + accepted.getInputStream().read());
        unconnected.close();
        try {
            out.write(new byte[3]);
        } catch (IOException e) {
            show("write after close", e);
        }
        try {
            unconnected.getInputStream();
        } catch (IOException e) {
            show("stream after close", e);
        }
        try {
            unconnected.getTcpNoDelay();
        } catch (IOException e) {
            show("option after close", e);
        }
        try {
            accepted.setSoTimeout(-1);
        } catch (IllegalArgumentException e) {
            show("negative time-out", e);
        }
        try {
            new ServerSocket(70000);
        } catch (IllegalArgumentException e) {
            show("port range", e);
        }
        accepted.close();
        server.close();
        try {
            server.accept();
        } catch (IOException e) {
            show("accept after close", e);
        }
        System.out.println("done");
    }
}
