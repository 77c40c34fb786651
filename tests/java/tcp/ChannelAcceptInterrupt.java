// ServerSocketChannel.accept blocked in a thread that is then interrupted: the channel is
// closed and the accept ends with ClosedByInterruptException, the interrupt still set.
import java.io.IOException;
import java.net.*;
import java.nio.channels.*;

public class ChannelAcceptInterrupt {
    static volatile String outcome = "none";

    public static void main(String[] args) throws Exception {
        final ServerSocketChannel server = ServerSocketChannel.open();
        server.socket().bind(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 0));
        Thread acceptor = new Thread() {
            public void run() {
                try {
                    server.accept();
                    outcome = "accepted";
                } catch (IOException e) {
                    outcome = e.getClass().getName() + ", interrupted " + isInterrupted();
                }
            }
        };
        acceptor.start();
        Thread.sleep(500);
        acceptor.interrupt();
        acceptor.join();
        System.out.println(outcome);
        System.out.println("channel open: " + server.isOpen());
    }
}
