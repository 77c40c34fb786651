// expected: vm
// VMSupport.closeSocket closes the socket a thread is blocked on and wakes it; before the
// thread blocks it does nothing, so the call is repeated until the reader has ended. A reader
// woken in its call, or one that reaches its read only after the close, finds end of stream:
// either way the read ends without data.
import java.io.InputStream;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import norq.lang.VMSupport;

public class CloseSocketVM {
    static volatile String outcome = "none";

    public static void main(String[] args) throws Exception {
        ServerSocket server = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"));
        Socket client = new Socket("127.0.0.1", server.getLocalPort());
        final Socket accepted = server.accept();
        Thread reader = new Thread("reader") {
            public void run() {
                try {
                    InputStream in = accepted.getInputStream();
                    int b = in.read();
                    outcome = b == -1 ? "read ended without data" : "read returned " + b;
                } catch (java.io.IOException e) {
                    outcome = "read ended without data";
                } catch (Exception e) {
                    outcome = e.getClass().getName() + ": " + e.getMessage();
                }
            }
        };
        reader.start();
        for (int i = 0; i < 1200 && reader.isAlive(); i++) {
            VMSupport.closeSocket(reader);
            reader.join(50);
        }
        System.out.println("reader ended: " + !reader.isAlive());
        System.out.println(outcome);
        try {
            VMSupport.closeSocket(null);
        } catch (NullPointerException expected) {
            System.out.println("closeSocket(null): NullPointerException");
        }
        client.close();
        server.close();
    }
}
