// An echo server and client in one program, over 127.0.0.1 and ::1: lines, 1 MiB of data,
// shutdownOutput seen as the end of the stream, and -1 after the peer closed.
import java.io.*;
import java.net.*;

public class EchoLoopback {
    static void check(boolean ok, String what) {
        if (!ok) {
            throw new RuntimeException("failed: " + what);
        }
    }

    // Echoes everything it reads until the end of the stream, then closes.
    static Thread startEchoServer(final ServerSocket server) {
        Thread t = new Thread() {
            public void run() {
                try {
                    for (int i = 0; i < 2; i++) {
                        Socket s = server.accept();
                        InputStream in = s.getInputStream();
                        OutputStream out = s.getOutputStream();
                        byte[] buffer = new byte[8192];
                        int n;
                        while ((n = in.read(buffer)) != -1) {
                            out.write(buffer, 0, n);
                        }
                        s.close();
                    }
                } catch (IOException e) {
                    System.out.println("server: " + e);
                }
            }
        };
        t.start();
        return t;
    }

    static void round(String host) throws Exception {
        ServerSocket server = new ServerSocket(0, 5, InetAddress.getByName(host));
        int port = server.getLocalPort();
        check(port > 0, "port");
        check(server.isBound(), "bound");
        Thread echo = startEchoServer(server);

        // Lines.
        Socket s = new Socket(host, port);
        check(s.isConnected() && s.isBound() && !s.isClosed(), "states");
        check(s.getPort() == port, "remote port");
        check(s.getLocalPort() > 0, "local port");
        BufferedReader reader = new BufferedReader(new InputStreamReader(s.getInputStream(), "UTF-8"));
        PrintWriter writer = new PrintWriter(new OutputStreamWriter(s.getOutputStream(), "UTF-8"), true);
        String[] lines = {"hello", "", "a longer line with \u00e9 and \u20ac", "last"};
        for (int i = 0; i < lines.length; i++) {
            writer.println(lines[i]);
            System.out.println("echo: [" + reader.readLine() + "]");
        }
        s.shutdownOutput();
        check(s.isOutputShutdown(), "output shut");
        System.out.println("after shutdownOutput: " + reader.readLine());
        System.out.println("read again: " + s.getInputStream().read());
        s.close();
        check(s.isClosed(), "closed");

        // One MiB in one write, read back while it is being written.
        final Socket big = new Socket(InetAddress.getByName(host), port);
        final byte[] data = new byte[1 << 20];
        for (int i = 0; i < data.length; i++) {
            data[i] = (byte) (i * 31 + (i >> 11));
        }
        Thread writerThread = new Thread() {
            public void run() {
                try {
                    big.getOutputStream().write(data);
                    big.shutdownOutput();
                } catch (IOException e) {
                    System.out.println("writer: " + e);
                }
            }
        };
        writerThread.start();
        InputStream in = big.getInputStream();
        byte[] back = new byte[data.length + 10];
        int total = 0;
        int n;
        while ((n = in.read(back, total, back.length - total)) > 0) {
            total += n;
        }
        writerThread.join();
        System.out.println("bytes back: " + total + ", end: " + n);
        boolean same = total == data.length;
        for (int i = 0; same && i < data.length; i++) {
            same = back[i] == data[i];
        }
        System.out.println("same bytes: " + same);
        System.out.println("read after end: " + in.read());
        big.close();
        try {
            in.read();
            System.out.println("read on closed socket: no exception");
        } catch (SocketException e) {
            System.out.println("read on closed socket: SocketException");
        }
        echo.join();
        server.close();
        check(server.isClosed(), "server closed");
    }

    public static void main(String[] args) throws Exception {
        boolean ipv4Only = "true".equalsIgnoreCase(System.getProperty("java.net.preferIPv4Stack"));
        round("127.0.0.1");
        // An IPv4 stack has no ::1: its run repeats the IPv4 round.
        round(ipv4Only ? "127.0.0.1" : "::1");
        System.out.println("done");
    }
}
