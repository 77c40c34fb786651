// expected: vm
// cwd: scratch
// Transfers between file channels, and to a channel over a stream, load no class that a read
// and a write do not load already: socket classes in particular are for socket targets only.
// (What the host loads for them is its own affair.)
import java.io.*;
import java.lang.management.ClassLoadingMXBean;
import java.lang.management.ManagementFactory;
import java.nio.ByteBuffer;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.channels.WritableByteChannel;

public class FileTransferClassesVM {
    public static void main(String[] args) throws Exception {
        FileOutputStream out = new FileOutputStream("a.bin");
        out.write(new byte[100000]);
        out.close();
        FileChannel source = new FileInputStream("a.bin").getChannel();
        FileChannel target = new RandomAccessFile("b.bin", "rw").getChannel();
        ClassLoadingMXBean classes = ManagementFactory.getClassLoadingMXBean();
        classes.getTotalLoadedClassCount();
        source.read(ByteBuffer.allocate(16), 0);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        WritableByteChannel stream = Channels.newChannel(bytes);
        stream.write(ByteBuffer.allocate(1));
        long before = classes.getTotalLoadedClassCount();
        long sent = source.transferTo(10, 100000, target);
        long got = target.transferFrom(source, 5, 1000);
        long streamed = source.transferTo(0, 300, stream);
        long loaded = classes.getTotalLoadedClassCount() - before;
        System.out.println("sent " + sent + " got " + got + " size " + target.size() + " streamed " + streamed + " "
                + bytes.size() + ", classes loaded " + loaded);
        source.close();
        target.close();
    }
}
