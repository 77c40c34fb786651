/* Loopback TCP benchmark: bulk throughput (MiB through one connection, echoed back) and the
 * connection rate (connect, one byte each way, close). Prints "<phase> <ms> <amount>". */
import java.io.*;
import java.net.*;

public class NetBench {
    public static void main(String[] args) throws Exception {
        int megabytes = Integer.parseInt(args[0]);
        final int connections = Integer.parseInt(args[1]);
        final InetAddress loopback = InetAddress.getByName("127.0.0.1");
        final ServerSocket server = new ServerSocket(0, 50, loopback);
        Thread echo = new Thread() {
            public void run() {
                try {
                    Socket s = server.accept();
                    InputStream in = s.getInputStream();
                    OutputStream out = s.getOutputStream();
                    byte[] buffer = new byte[65536];
                    int n;
                    while ((n = in.read(buffer)) > 0) {
                        out.write(buffer, 0, n);
                    }
                    s.close();
                    for (int i = 0; i < connections; i++) {
                        Socket c = server.accept();
                        c.getOutputStream().write(c.getInputStream().read());
                        c.close();
                    }
                } catch (IOException e) {
                    System.out.println("server: " + e);
                }
            }
        };
        echo.start();

        final Socket bulk = new Socket(loopback, server.getLocalPort());
        final byte[] chunk = new byte[65536];
        final int chunks = megabytes * 16;
        long start = System.currentTimeMillis();
        Thread writer = new Thread() {
            public void run() {
                try {
                    OutputStream out = bulk.getOutputStream();
                    for (int i = 0; i < chunks; i++) {
                        out.write(chunk);
                    }
                    bulk.shutdownOutput();
                } catch (IOException e) {
                    System.out.println("writer: " + e);
                }
            }
        };
        writer.start();
        InputStream in = bulk.getInputStream();
        byte[] back = new byte[65536];
        long total = 0;
        int n;
        while ((n = in.read(back)) > 0) {
            total += n;
        }
        writer.join();
        long bulkMillis = System.currentTimeMillis() - start;
        bulk.close();
        System.out.println("throughput " + bulkMillis + " " + (total >> 20));

        start = System.currentTimeMillis();
        for (int i = 0; i < connections; i++) {
            Socket c = new Socket(loopback, server.getLocalPort());
            c.getOutputStream().write(i);
            c.getInputStream().read();
            c.close();
        }
        System.out.println("connections " + (System.currentTimeMillis() - start) + " " + connections);
        echo.join();
        server.close();
    }
}
