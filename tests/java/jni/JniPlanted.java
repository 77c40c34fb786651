// expected: vm
// cwd: scratch
// loadLibrary never runs a library planted in the working directory: "." and other relative
// java.library.path entries are skipped. args[0]: the directory of the test libraries.
import java.io.FileInputStream;
import java.io.FileOutputStream;

public class JniPlanted {
    static native int byName();

    public static void main(String[] args) throws Exception {
        FileInputStream in = new FileInputStream(args[0] + "/libjniname.so");
        FileOutputStream out = new FileOutputStream("libjniplanted.so");
        byte[] buffer = new byte[4096];
        int n;
        while ((n = in.read(buffer)) > 0) {
            out.write(buffer, 0, n);
        }
        in.close();
        out.close();
        try {
            System.loadLibrary("jniplanted");
            System.out.println("planted library loaded");
        } catch (UnsatisfiedLinkError e) {
            System.out.println(e);
        }
        System.load(new java.io.File("libjniplanted.so").getAbsolutePath());
        System.out.println("by absolute path: " + byName());
    }
}
