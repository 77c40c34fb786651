// expected: vm
// cwd: scratch
import java.io.BufferedReader;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStreamReader;

// What this VM keeps of file times (whole seconds; setting the modification time leaves the
// access time), an exclusive createNewFile, and a child's output and errors read back.
public class FileTimesVM {
    static String run(String script) throws Exception {
        Process child = Runtime.getRuntime().exec(new String[] {"/bin/sh", "-c", script});
        BufferedReader out = new BufferedReader(new InputStreamReader(child.getInputStream()));
        BufferedReader err = new BufferedReader(new InputStreamReader(child.getErrorStream()));
        String line = out.readLine();
        String error = err.readLine();
        int status = child.waitFor();
        return line + (error != null ? " (stderr " + error + ")" : "") + (status != 0 ? " (status " + status + ")" : "");
    }

    public static void main(String[] args) throws Exception {
        File f = new File("times.txt");
        FileOutputStream out = new FileOutputStream(f);
        out.write('x');
        out.close();
        long now = f.lastModified();
        System.out.println("whole seconds " + (now > 0 && now % 1000 == 0));

        System.out.println("touch " + run("touch -a -d @1000000 times.txt && stat -c '%X %Y' times.txt | cut -c1-7"));
        System.out.println("setLastModified(1500) " + f.setLastModified(1500) + " lastModified " + f.lastModified());
        System.out.println("stat " + run("stat -c '%X %Y %y' times.txt"));
        System.out.println("setLastModified(86400999) " + f.setLastModified(86400999) + " " + f.lastModified());

        System.out.println("createNewFile on existing " + f.createNewFile() + " length " + f.length());
        FileInputStream in = new FileInputStream(f);
        System.out.println("contents " + (char) in.read() + " " + in.read());
        in.close();
        System.out.println("errors " + run("echo out; echo err >&2"));
        Process quiet = Runtime.getRuntime().exec(new String[] {"/bin/sh", "-c", "exit 0"});
        System.out.println("same streams " + (quiet.getInputStream() == quiet.getInputStream()) + " "
                + quiet.getInputStream().read() + " " + quiet.getErrorStream().read() + " " + quiet.waitFor());
    }
}
