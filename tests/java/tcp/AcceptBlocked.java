// A thread blocked in ServerSocket.accept: an interrupt leaves it blocked and the next client
// is accepted with the interrupt still set (the accept was under way when the interrupt came);
// closing the server socket ends a blocked accept.
import java.io.*;
import java.net.*;

public class AcceptBlocked {
    static volatile String result;
    static volatile boolean interruptedAfter;

    // Returns once the thread has been inside accept (its innermost frame) on three polls in a
    // row, so that it has reached the blocking call (native frames are not listed everywhere).
    static void awaitAccepting(Thread thread) throws InterruptedException {
        int seen = 0;
        while (seen < 3) {
            StackTraceElement[] stack = thread.getStackTrace();
            boolean inAccept = stack.length > 0 && stack[0].getMethodName().toLowerCase().indexOf("accept") >= 0;
            seen = inAccept ? seen + 1 : 0;
            Thread.sleep(20);
        }
    }

    public static void main(String[] args) throws Exception {
        final InetAddress loopback = InetAddress.getByName("127.0.0.1");
        final ServerSocket server = new ServerSocket(0, 5, loopback);
        Thread acceptor = new Thread() {
            public void run() {
                try {
                    Socket s = server.accept();
                    interruptedAfter = isInterrupted();
                    result = "accepted, reads " + s.getInputStream().read();
                    s.close();
                } catch (IOException e) {
                    result = "accept failed: " + e.getClass().getName();
                }
            }
        };
        acceptor.start();
        awaitAccepting(acceptor);
        acceptor.interrupt();
        Socket client = new Socket(loopback, server.getLocalPort());
        client.getOutputStream().write(7);
        acceptor.join();
        client.close();
        System.out.println(result + ", interrupted " + interruptedAfter);

        Thread blocked = new Thread() {
            public void run() {
                try {
                    server.accept();
                    result = "accepted";
                } catch (IOException e) {
                    result = "accept ended: " + e.getClass().getName();
                }
            }
        };
        blocked.start();
        awaitAccepting(blocked);
        server.close();
        blocked.join();
        System.out.println(result);
        System.out.println("server closed: " + server.isClosed());
    }
}
