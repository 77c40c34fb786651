/* Socket objects for the socket-layer tests, and the calls the tests make on them. */
package netfix;

import java.io.IOException;
import java.lang.reflect.Field;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.net.SocketImpl;

public class Sockets {
    public static ServerSocket server() throws IOException {
        return new ServerSocket(0, 5, InetAddress.getByName("127.0.0.1"));
    }

    public static Socket connect(ServerSocket server) throws IOException {
        return new Socket(InetAddress.getByName("127.0.0.1"), server.getLocalPort());
    }

    public static SocketImpl implOf(Object socket) throws Exception {
        Field field = socket.getClass().getDeclaredField(socket instanceof ServerSocket ? "impl" : "socketImpl");
        field.setAccessible(true);
        return (SocketImpl) field.get(socket);
    }

    // What accept ends with: "accepted" or the exception's class and message.
    public static String acceptOnce(ServerSocket server) {
        try {
            server.accept().close();
            return "accepted";
        } catch (IOException e) {
            return e.getClass().getName() + ": " + e.getMessage();
        }
    }

    public static String readOnce(Socket socket) {
        try {
            return "read " + socket.getInputStream().read();
        } catch (IOException e) {
            return e.getClass().getName() + ": " + e.getMessage();
        }
    }

    public static void close(Object socket) throws IOException {
        if (socket instanceof ServerSocket) {
            ((ServerSocket) socket).close();
        } else {
            ((Socket) socket).close();
        }
    }
}
