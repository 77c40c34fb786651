// File streams dropped without close give their descriptors back once they are collected;
// a stream made on a descriptor it was given leaves that descriptor open.
import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;

public class UnclosedStreams {
    static int openDescriptors() {
        String[] names = new File("/proc/self/fd").list();
        return names == null ? -1 : names.length;
    }

    static boolean givenBack(int before) throws InterruptedException {
        for (int round = 0; round < 200; round++) {
            System.gc();
            System.runFinalization();
            if (openDescriptors() - before < 50) {
                return true;
            }
            Thread.sleep(20);
        }
        return false;
    }

    public static void main(String[] args) throws Exception {
        File file = File.createTempFile("unclosed", ".txt");
        file.deleteOnExit();
        FileOutputStream writer = new FileOutputStream(file);
        writer.write('A');
        writer.close();

        int before = openDescriptors();
        for (int i = 0; i < 1000; i++) {
            new FileInputStream(file).read();
            new FileOutputStream(file, true).write('B');
        }
        System.out.println("descriptors given back: " + givenBack(before));
        System.out.println("length: " + file.length());

        FileInputStream owner = new FileInputStream(file);
        FileDescriptor shared = owner.getFD();
        for (int i = 0; i < 100; i++) {
            new FileInputStream(shared);
        }
        givenBack(before);
        System.out.println("owner still reads: " + (char) owner.read());
        owner.close();
        System.out.println("stdout still writes after a dropped stream on it:");
        new FileOutputStream(FileDescriptor.out).write('x');
        System.gc();
        System.runFinalization();
        Thread.sleep(50);
        System.out.println("ok");
    }
}
