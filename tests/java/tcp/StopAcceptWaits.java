// Thread.stop on a thread blocked in accept without "thread.stop.closesocket": the stop takes
// effect only once a client has been accepted.
import java.io.*;
import java.net.*;

public class StopAcceptWaits {
    static volatile boolean accepted;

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
        InetAddress loopback = InetAddress.getByName("127.0.0.1");
        final ServerSocket server = new ServerSocket(0, 5, loopback);
        Thread t = new Thread() {
            public void run() {
                try {
                    server.accept().close();
                    accepted = true;
                } catch (IOException e) {
                    System.out.println("accept failed: " + e);
                }
            }
        };
        t.start();
        awaitAccepting(t);
        t.stop();
        System.out.println("alive after the stop: " + t.isAlive());
        new Socket(loopback, server.getLocalPort()).close();
        t.join();
        System.out.println("ended once a client came");
        server.close();
    }
}
