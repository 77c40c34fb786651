// expected: vm
// cwd: scratch
import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.RandomAccessFile;

// What this VM reports for files that cannot be opened (the Java path alone as the message)
// and for a closed stream (IOException without message).
public class FileErrorsVM {
    interface Opener {
        void open(String path) throws IOException;
    }

    static void attempt(String what, String path, Opener opener) {
        try {
            opener.open(path);
            System.out.println(what + " [" + path + "]: opened");
        } catch (FileNotFoundException e) {
            System.out.println(what + " [" + path + "]: FileNotFoundException [" + e.getMessage() + "]");
        } catch (IOException e) {
            System.out.println(what + " [" + path + "]: " + e);
        }
    }

    public static void main(String[] args) throws IOException {
        new FileOutputStream("present.txt").close();
        Opener input = new Opener() {
            public void open(String path) throws IOException {
                new FileInputStream(path).close();
            }
        };
        Opener output = new Opener() {
            public void open(String path) throws IOException {
                new FileOutputStream(path, true).close();
            }
        };
        Opener readOnly = new Opener() {
            public void open(String path) throws IOException {
                new RandomAccessFile(path, "r").close();
            }
        };
        Opener readWrite = new Opener() {
            public void open(String path) throws IOException {
                new RandomAccessFile(new File(path), "rw").close();
            }
        };
        String[] paths = {"missing.txt", "no/such/dir/x.txt", "", "/", "present.txt"};
        for (int i = 0; i < paths.length; i++) {
            attempt("in", paths[i], input);
            attempt("r", paths[i], readOnly);
            attempt("out", paths[i], output);
            attempt("rw", paths[i], readWrite);
        }
        try {
            new FileInputStream((String) null);
        } catch (NullPointerException e) {
            System.out.println("null path: NullPointerException");
        }

        FileOutputStream out = new FileOutputStream("present.txt");
        out.close();
        try {
            out.write(1);
        } catch (IOException e) {
            System.out.println("write after close: " + e);
        }
        try {
            out.write(new byte[3], 0, 3);
        } catch (IOException e) {
            System.out.println("write array after close: " + e);
        }
        out.write(new byte[3], 0, 0);
        System.out.println("empty write after close: nothing happens");
        FileInputStream in = new FileInputStream("present.txt");
        in.close();
        System.out.println("available after close " + in.available());
        try {
            in.read(new byte[2]);
        } catch (IOException e) {
            System.out.println("read array after close: " + e);
        }
        System.out.println("read nothing after close " + in.read(new byte[2], 0, 0));
        RandomAccessFile raf = new RandomAccessFile("present.txt", "rw");
        raf.close();
        raf.setLength(10);
        System.out.println("setLength after close: nothing happens");
        try {
            raf.getFilePointer();
        } catch (IOException e) {
            System.out.println("pointer after close: " + e);
        }
        System.out.println("sync of a closed descriptor fails: " + syncFails(raf));
    }

    static boolean syncFails(RandomAccessFile raf) throws IOException {
        try {
            raf.getFD().sync();
            return false;
        } catch (java.io.SyncFailedException e) {
            return true;
        }
    }
}
