// expected: vm
// Runtime.exec where this VM answers by its own rules: a child killed by a signal gives the
// signal's number (the host adds 128), a failed start gives the system's error text alone, a
// command of more than 255 words is refused with IOException (no word at all is the
// IndexOutOfBoundsException the API documents), and destroy's SIGTERM ends the child with 15.
import java.io.File;
import java.io.IOException;
import java.io.OutputStream;

public class ExecVM {
    static int run(String[] command, String[] environment, File directory) throws Exception {
        return Runtime.getRuntime().exec(command, environment, directory).waitFor();
    }

    static void report(String what, String[] command, String[] environment, File directory) {
        try {
            System.out.println(what + ": " + run(command, environment, directory));
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static String[] sh(String script) {
        return new String[] {"/bin/sh", "-c", script};
    }

    public static void main(String[] args) throws Exception {
        report("killed", sh("kill -9 $$"), null, null);
        report("no such program", new String[] {"/nonexistent/program"}, null, null);
        report("no such directory", sh("exit 0"), null, new File("/nonexistent/directory"));
        report("empty command", new String[0], null, null);

        String[] tooMany = new String[256];
        tooMany[0] = "/bin/sh";
        tooMany[1] = "-c";
        tooMany[2] = "exit $#";
        for (int i = 3; i < 256; i++) {
            tooMany[i] = "x";
        }
        report("256 arguments", tooMany, null, null);

        // destroy sends SIGTERM; a second waitFor answers as the first.
        Process sleeper = Runtime.getRuntime().exec(new String[] {"/bin/sh", "-c", "exec sleep 100"});
        sleeper.destroy();
        System.out.println("destroyed: " + sleeper.waitFor() + " " + sleeper.waitFor());
    }
}
