// A thread blocked in ServerSocket.accept: an interrupt leaves it blocked and the next client
// is accepted with the interrupt still set (the accept was under way when the interrupt came);
// closing the server socket ends a blocked accept.
import java.io.*;
import java.net.*;

public class AcceptBlocked {
    static volatile String result;
    static volatile boolean interruptedAfter;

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
