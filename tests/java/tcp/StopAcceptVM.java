// expected: vm
// Thread.stop on a thread blocked in accept, with "thread.stop.closesocket" true (read at the
// first stop): the socket is shut down and the thread ends at once.
import java.io.*;
import java.net.*;

public class StopAcceptVM {
    public static void main(String[] args) throws Exception {
        System.setProperty("thread.stop.closesocket", "true");
        final ServerSocket server = new ServerSocket(0, 5, InetAddress.getByName("127.0.0.1"));
        Thread t = new Thread() {
            public void run() {
                try {
                    server.accept().close();
                } catch (IOException e) {
                    // the stop ends the thread either way
                }
            }
        };
        t.start();
        Thread.sleep(500);
        t.stop();
        t.join();
        System.out.println("ended by the stop, server closed: " + server.isClosed());
        server.close();
    }
}
