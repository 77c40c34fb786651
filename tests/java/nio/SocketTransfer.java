// cwd: scratch
// transferTo a connected SocketChannel: the peer receives the file's region exactly and the
// file channel's position stays where it was.
import java.io.*;
import java.net.*;
import java.nio.*;
import java.nio.channels.*;

public class SocketTransfer {
    public static void main(String[] args) throws Exception {
        byte[] data = new byte[300000];
        for (int i = 0; i < data.length; i++) {
            data[i] = (byte) (i * 31 + (i >> 9));
        }
        FileOutputStream out = new FileOutputStream("t.bin");
        out.write(data);
        out.close();

        ServerSocketChannel server = ServerSocketChannel.open();
        server.socket().bind(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 0));
        int port = server.socket().getLocalPort();
        SocketChannel sender = SocketChannel.open(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), port));
        final SocketChannel receiver = server.accept();

        final int from = 1000;
        final int count = 250000;
        final byte[] got = new byte[count + 10];
        final int[] total = {0};
        Thread reader = new Thread() {
            public void run() {
                try {
                    ByteBuffer buffer = ByteBuffer.wrap(got);
                    for (int n; (n = receiver.read(buffer)) > 0; ) {
                        total[0] += n;
                    }
                } catch (IOException e) {
                    System.out.println("reader: " + e);
                }
            }
        };
        reader.start();

        FileChannel file = new RandomAccessFile("t.bin", "r").getChannel();
        file.position(77);
        long sent = 0;
        while (sent < count) {
            sent += file.transferTo(from + sent, count - sent, sender);
        }
        System.out.println("sent " + sent + " position kept " + file.position());
        sender.close();
        reader.join();
        boolean same = total[0] == count;
        for (int i = 0; same && i < count; i++) {
            same = got[i] == data[from + i];
        }
        System.out.println("received " + total[0] + " same " + same);
        System.out.println("beyond the end " + file.transferTo(data.length, 10, receiver));
        receiver.close();
        server.close();
        file.close();
    }
}
