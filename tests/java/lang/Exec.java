// Runtime.exec: exit statuses, the working directory, the environment, standard input and the
// argument checks (ExecVM has what this VM reports by its own rules).
import java.io.File;
import java.io.IOException;
import java.io.OutputStream;

public class Exec {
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

    // Only the exception's class: the messages of these are not the same across releases.
    static void reportClass(String what, String[] command, String[] environment) {
        try {
            System.out.println(what + ": " + run(command, environment, null));
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        report("exit 3", sh("exit 3"), null, null);
        report("exit 0 through PATH", new String[] {"sh", "-c", "exit 0"}, null, null);
        report("in a directory", sh("test \"$(pwd)\" = / && exit 5"), null, new File("/"));
        report("empty environment", sh("test -z \"$TZ$LC_ALL\" && exit 6"), new String[0], null);
        report("given environment", sh("exit $CODE"), new String[] {"CODE=7"}, null);
        report("inherited environment", sh("test \"$TZ\" = UTC && exit 8"), null, null);
        reportClass("null element", new String[] {"/bin/sh", null}, null);
        reportClass("null environment entry", sh("exit 0"), new String[] {null});
        reportClass("null command", null, null);

        String[] most = new String[255];
        most[0] = "/bin/sh";
        most[1] = "-c";
        most[2] = "exit $#";
        for (int i = 3; i < 255; i++) {
            most[i] = "x";
        }
        report("255 arguments", most, null, null);

        // The child's standard input is a pipe from this process.
        Process reader = Runtime.getRuntime().exec(sh("read x; exit $x"));
        OutputStream in = reader.getOutputStream();
        in.write("9\n".getBytes());
        in.close();
        System.out.println("from standard input: " + reader.waitFor() + " " + reader.exitValue());

        // Until it ends, a process has no exit value.
        Process sleeper = Runtime.getRuntime().exec(new String[] {"/bin/sh", "-c", "exec sleep 100"});
        try {
            sleeper.exitValue();
        } catch (IllegalThreadStateException e) {
            System.out.println("still running");
        }
        sleeper.destroy();
        sleeper.waitFor();

        // exec(String) splits at blanks.
        System.out.println("one string: " + Runtime.getRuntime().exec("/bin/sh  -c\tfalse ").waitFor());
    }
}
