// expected: vm
import java.io.OutputStream;

// Processes started with vfork (the property asks for it): the child sees the end of its
// standard input once this process closes its end, and a failed exec is reported as with fork.
public class ExecVfork {
    public static void main(String[] args) throws Exception {
        Process child = Runtime.getRuntime().exec(new String[] {"/bin/sh", "-c", "cat > /dev/null; exit 4"});
        OutputStream in = child.getOutputStream();
        in.write(new byte[] {1, 2, 3});
        in.close();
        System.out.println("after the end of its input: " + child.waitFor());
        try {
            Runtime.getRuntime().exec(new String[] {"/nonexistent/program"});
        } catch (java.io.IOException e) {
            System.out.println("no such program: " + e.getMessage());
        }
    }
}
