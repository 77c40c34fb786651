// expected: vm
// Thread.stop on a thread blocked in accept without "thread.stop.closesocket": the stop takes
// effect only once a client has been accepted.
import java.io.*;
import java.net.*;

public class StopAcceptWaitsVM {
    static volatile boolean accepted;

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
        Thread.sleep(500);
        t.stop();
        Thread.sleep(1000);
        System.out.println("alive after the stop: " + t.isAlive());
        new Socket(loopback, server.getLocalPort()).close();
        t.join();
        System.out.println("ended once a client came");
        server.close();
    }
}
