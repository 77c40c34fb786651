// expected: vm
// cwd: scratch
// Transfers between file channels load no class that a read does not load already: socket
// classes in particular are for socket targets only. (What the host loads for them is its own
// affair.)
import java.io.*;
import java.lang.management.ClassLoadingMXBean;
import java.lang.management.ManagementFactory;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;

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
        long before = classes.getTotalLoadedClassCount();
        long sent = source.transferTo(10, 100000, target);
        long got = target.transferFrom(source, 5, 1000);
        long loaded = classes.getTotalLoadedClassCount() - before;
        System.out.println("sent " + sent + " got " + got + " size " + target.size() + ", classes loaded " + loaded);
        source.close();
        target.close();
    }
}
