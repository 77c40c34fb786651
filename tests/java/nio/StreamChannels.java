// cwd: scratch
// Channels over streams and streams over channels, and file transfers to and from channels
// that are no file channels.
import java.io.*;
import java.nio.*;
import java.nio.channels.*;

public class StreamChannels {
    public static void main(String[] args) throws Exception {
        byte[] data = new byte[20000];
        for (int i = 0; i < data.length; i++) {
            data[i] = (byte) (i * 7);
        }
        ReadableByteChannel in = Channels.newChannel(new ByteArrayInputStream(data));
        ByteBuffer direct = ByteBuffer.allocateDirect(30000);
        int total = 0;
        for (int count; (count = in.read(direct)) > 0; ) {
            total += count;
        }
        System.out.println("read " + total + " then " + in.read(direct) + " byte 19999 " + direct.get(19999));
        in.close();
        try {
            in.read(direct);
        } catch (ClosedChannelException e) {
            System.out.println("closed: " + e.getClass().getName());
        }

        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        WritableByteChannel out = Channels.newChannel(sink);
        direct.flip();
        System.out.println("wrote " + out.write(direct) + " sink " + sink.size() + " same " + java.util.Arrays.equals(sink.toByteArray(), data));

        RandomAccessFile raf = new RandomAccessFile("s.bin", "rw");
        FileChannel ch = raf.getChannel();
        System.out.println("transferFrom a stream channel " + ch.transferFrom(Channels.newChannel(new ByteArrayInputStream(data)), 0, 50000)
                + " size " + ch.size() + " position " + ch.position());
        ByteArrayOutputStream copy = new ByteArrayOutputStream();
        System.out.println("transferTo a stream channel " + ch.transferTo(100, 19000, Channels.newChannel(copy)) + " first "
                + copy.toByteArray()[0] + " last " + copy.toByteArray()[18899]);

        OutputStream os = Channels.newOutputStream(ch);
        os.write(new byte[] {1, 2, 3});
        os.write(9);
        System.out.println("through an output stream: position " + ch.position());
        ch.position(19990);
        InputStream is = Channels.newInputStream(ch);
        byte[] tail = new byte[20];
        int got = is.read(tail);
        System.out.println("through an input stream: " + got + " bytes, first " + tail[0] + ", then " + is.read(tail) + " " + is.read());
        ch.position(0);
        System.out.println("first bytes " + is.read() + " " + is.read() + " " + is.read() + " " + is.read());
        is.close();
        System.out.println("closing the stream closes the channel: " + ch.isOpen());
    }
}
