// A selector over a ServerSocketChannel and three SocketChannels: accept readiness, write
// readiness of connected channels, select(100) giving 0 while nothing is ready, and read
// readiness of the one channel that was sent data.
import java.net.*;
import java.nio.ByteBuffer;
import java.nio.channels.*;
import java.util.*;

public class SelectorChannels {
    public static void main(String[] args) throws Exception {
        Selector selector = Selector.open();
        ServerSocketChannel server = ServerSocketChannel.open();
        server.socket().bind(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 0));
        server.configureBlocking(false);
        System.out.println("accept when none waits: " + server.accept());
        System.out.println("socket's channel: " + (server.socket().getChannel() == server));
        SelectionKey serverKey = server.register(selector, SelectionKey.OP_ACCEPT);
        System.out.println("nothing ready: " + selector.select(100));

        InetSocketAddress address = new InetSocketAddress(InetAddress.getByName("127.0.0.1"),
                server.socket().getLocalPort());
        SocketChannel[] clients = new SocketChannel[3];
        for (int i = 0; i < clients.length; i++) {
            clients[i] = SocketChannel.open(address);
            System.out.println("client " + i + " connected: " + clients[i].isConnected() + ", own socket: "
                    + (clients[i].socket().getChannel() == clients[i]));
        }

        List<SocketChannel> accepted = new ArrayList<SocketChannel>();
        while (accepted.size() < clients.length) {
            if (selector.select(5000) == 0) {
                continue;
            }
            Iterator<SelectionKey> it = selector.selectedKeys().iterator();
            while (it.hasNext()) {
                SelectionKey key = it.next();
                it.remove();
                if (key == serverKey && key.isAcceptable()) {
                    SocketChannel channel;
                    while ((channel = server.accept()) != null) {
                        accepted.add(channel);
                    }
                }
            }
        }
        System.out.println("accepted " + accepted.size());
        serverKey.cancel();
        selector.selectNow();

        for (int i = 0; i < clients.length; i++) {
            clients[i].configureBlocking(false);
            clients[i].register(selector, SelectionKey.OP_WRITE, "client " + i);
        }
        System.out.println("writable: " + selector.select(5000));
        Set<String> names = new TreeSet<String>();
        for (SelectionKey key : selector.selectedKeys()) {
            names.add(key.attachment() + (key.isWritable() ? " writable" : ""));
            key.cancel();
        }
        selector.selectedKeys().clear();
        System.out.println(names);
        selector.selectNow();

        for (int i = 0; i < accepted.size(); i++) {
            SocketChannel channel = accepted.get(i);
            channel.configureBlocking(false);
            channel.register(selector, SelectionKey.OP_READ, Integer.valueOf(i));
        }
        System.out.println("readable before data: " + selector.select(100));
        ByteBuffer hello = ByteBuffer.wrap("hello".getBytes("US-ASCII"));
        while (hello.hasRemaining()) {
            clients[1].write(hello);
        }
        int ready = 0;
        while (ready == 0) {
            ready = selector.select(5000);
        }
        System.out.println("readable after data: " + ready);
        for (SelectionKey key : selector.selectedKeys()) {
            ByteBuffer buffer = ByteBuffer.allocate(64);
            int total = 0;
            while (total < 5) {
                int n = ((SocketChannel) key.channel()).read(buffer);
                if (n < 0) {
                    break;
                }
                total += n;
            }
            System.out.println("channel " + key.attachment().equals(Integer.valueOf(1)) + " read "
                    + new String(buffer.array(), 0, buffer.position(), "US-ASCII"));
        }
        for (int i = 0; i < clients.length; i++) {
            clients[i].close();
            accepted.get(i).close();
        }
        server.close();
        selector.close();
        System.out.println("selector open: " + selector.isOpen());
    }
}
