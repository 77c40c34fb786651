// cwd: scratch
import java.io.EOFException;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.RandomAccessFile;

// File streams on a scratch directory: write and read back, append and truncate, the file
// pointer under seek and setLength, skip and available, end of file and closing.
public class FileStreams {
    static String text(byte[] b, int n) {
        StringBuffer s = new StringBuffer();
        for (int i = 0; i < n; i++) {
            s.append(b[i] == 0 ? '0' : (char) b[i]);
        }
        return s.toString();
    }

    static String contents(String name) throws IOException {
        FileInputStream in = new FileInputStream(name);
        byte[] b = new byte[256];
        int n = in.read(b);
        in.close();
        return n < 0 ? "<empty>" : text(b, n);
    }

    static void write(String name, boolean append, String s) throws IOException {
        FileOutputStream out = new FileOutputStream(name, append);
        out.write(s.getBytes());
        out.close();
    }

    public static void main(String[] args) throws IOException {
        // Write, append, truncate on a plain reopen.
        write("a.txt", false, "hello");
        System.out.println("written: " + contents("a.txt"));
        write("a.txt", true, ", world");
        System.out.println("appended: " + contents("a.txt"));
        write("b.txt", true, "new");
        System.out.println("append creates: " + contents("b.txt"));
        write("b.txt", false, "");
        System.out.println("truncated: " + contents("b.txt"));
        FileOutputStream single = new FileOutputStream(new File("c.txt"));
        single.write('x');
        single.write(0x179);  // low 8 bits: 'y'
        single.write(new byte[] {'a', 'b', 'c', 'd'}, 1, 2);
        single.write(new byte[0], 0, 0);
        single.flush();
        single.close();
        System.out.println("bytes and slices: " + contents("c.txt"));

        // Reading: one byte, arrays, zero length, end of file.
        FileInputStream in = new FileInputStream("a.txt");
        System.out.println("available " + in.available());
        System.out.println("read " + (char) in.read());
        byte[] b = new byte[4];
        System.out.println("read0 " + in.read(b, 0, 0));
        int n = in.read(b, 1, 3);
        System.out.println("read " + n + " [" + text(b, 4) + "]");
        System.out.println("available " + in.available());
        System.out.println("skip " + in.skip(2) + " then " + (char) in.read());
        System.out.println("skip past the end " + in.skip(100));
        System.out.println("available past the end " + in.available());
        System.out.println("at end " + in.read() + " " + in.read(b) + " " + in.read(b, 0, 0));
        try {
            in.skip(-1000);
            System.out.println("skip before 0: no exception");
        } catch (IOException e) {
            System.out.println("skip before 0: IOException");
        }
        in.close();
        in.close();
        System.out.println("second close harmless");
        try {
            in.read();
            System.out.println("read after close: no exception");
        } catch (IOException e) {
            System.out.println("read after close: IOException");
        }
        try {
            in.read(b, 2, 3);
            System.out.println("bad range: no exception");
        } catch (IndexOutOfBoundsException e) {
            System.out.println("bad range: IndexOutOfBoundsException");
        }

        // A large file arrives whole through one array read.
        byte[] big = new byte[100000];
        for (int i = 0; i < big.length; i++) {
            big[i] = (byte) (i * 31 + i / 256);
        }
        FileOutputStream bigOut = new FileOutputStream("big.bin");
        bigOut.write(big);
        bigOut.close();
        byte[] back = new byte[big.length + 10];
        FileInputStream bigIn = new FileInputStream("big.bin");
        int got = bigIn.read(back);
        boolean same = got == big.length;
        for (int i = 0; same && i < big.length; i++) {
            same = back[i] == big[i];
        }
        System.out.println("large read " + got + " same " + same + " then " + bigIn.read(back));
        bigIn.close();

        // RandomAccessFile: the pointer under seek and setLength.
        RandomAccessFile raf = new RandomAccessFile("a.txt", "rw");
        System.out.println("raf keeps contents: length " + raf.length() + " at " + raf.getFilePointer());
        raf.seek(7);
        System.out.println("seek 7 reads " + (char) raf.read() + ", pointer " + raf.getFilePointer());
        raf.write('W');
        raf.write(new byte[] {'O', 'R'});
        raf.seek(0);
        byte[] all = new byte[(int) raf.length()];
        raf.readFully(all);
        System.out.println("overwritten: " + text(all, all.length));
        raf.seek(3);
        raf.setLength(20);
        System.out.println("grown: length " + raf.length() + " pointer " + raf.getFilePointer());
        raf.seek(19);
        System.out.println("last byte " + raf.read() + " then " + raf.read());
        raf.setLength(20);
        System.out.println("same length: " + raf.length() + " pointer " + raf.getFilePointer());
        raf.setLength(5);
        System.out.println("cut: length " + raf.length() + " pointer clamped to " + raf.getFilePointer());
        raf.seek(2);
        raf.setLength(4);
        System.out.println("cut: pointer kept at " + raf.getFilePointer() + " reads " + (char) raf.read());
        raf.seek(10);
        System.out.println("seek past the end: pointer " + raf.getFilePointer() + " read " + raf.read());
        raf.write('Z');
        System.out.println("write past the end: length " + raf.length());
        raf.seek(0);
        System.out.println("skipBytes " + raf.skipBytes(3) + " then " + raf.skipBytes(100) + " pointer "
                + raf.getFilePointer());
        raf.seek(0);
        raf.writeInt(0x12345678);
        raf.writeLong(-2L);
        raf.seek(0);
        System.out.println("int " + Integer.toHexString(raf.readInt()) + " long " + raf.readLong());
        try {
            raf.readFully(new byte[10]);
            System.out.println("readFully at end: no exception");
        } catch (EOFException e) {
            System.out.println("readFully at end: EOFException");
        }
        try {
            raf.seek(-1);
            System.out.println("negative seek: no exception");
        } catch (IOException e) {
            System.out.println("negative seek: IOException");
        }
        raf.close();
        raf.close();
        try {
            raf.length();
            System.out.println("length after close: no exception");
        } catch (IOException e) {
            System.out.println("length after close: IOException");
        }

        RandomAccessFile created = new RandomAccessFile(new File("d.bin"), "rw");
        System.out.println("raf creates: length " + created.length());
        created.close();
        RandomAccessFile readOnly = new RandomAccessFile("a.txt", "r");
        try {
            readOnly.write('q');
            System.out.println("write on r: no exception");
        } catch (IOException e) {
            System.out.println("write on r: IOException");
        }
        try {
            readOnly.setLength(1);
            System.out.println("cut on r: no exception");
        } catch (IOException e) {
            System.out.println("cut on r: IOException");
        }
        System.out.println("r length still " + readOnly.length());
        readOnly.close();
        try {
            new RandomAccessFile("a.txt", "w");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }
}
