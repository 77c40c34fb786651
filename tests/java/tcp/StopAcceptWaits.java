// Thread.stop on a thread blocked in accept without "thread.stop.closesocket": the stop takes
// effect only once a client has been accepted.
import java.io.*;
import java.net.*;

public class StopAcceptWaits {
    static volatile boolean accepted;

    // Returns once the thread is blocked in the native accept (a native frame of that name on its
    // stack).
    static void awaitAccepting(Thread thread) throws InterruptedException {
        for (;;) {
            StackTraceElement[] stack = thread.getStackTrace();
            for (int i = 0; i < stack.length; i++) {
                if (stack[i].isNativeMethod() && stack[i].getMethodName().toLowerCase().indexOf("accept") >= 0) {
                    return;
                }
            }
            Thread.sleep(5);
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
