import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;

// Processes through Runtime.exec and ProcessBuilder: output, exit status, standard input,
// errors apart and merged, environments, working directory, repeated and interrupted waits.
public class Processes {
    static String read(InputStream in) throws IOException {
        BufferedReader reader = new BufferedReader(new InputStreamReader(in));
        StringBuilder text = new StringBuilder();
        for (String line = reader.readLine(); line != null; line = reader.readLine()) {
            text.append(line).append('|');
        }
        reader.close();
        return text.toString();
    }

    static String run(ProcessBuilder builder) throws Exception {
        Process process = builder.start();
        process.getOutputStream().close();
        String out = read(process.getInputStream());
        String err = read(process.getErrorStream());
        return "out [" + out + "] err [" + err + "] status " + process.waitFor();
    }

    static ProcessBuilder sh(String script) {
        return new ProcessBuilder("/bin/sh", "-c", script);
    }

    public static void main(String[] args) throws Exception {
        Process echo = Runtime.getRuntime().exec("/bin/echo hello   world");
        System.out.println("echo: " + read(echo.getInputStream()) + " status " + echo.waitFor());
        Process three = Runtime.getRuntime().exec(new String[] {"sh", "-c", "exit 3"});
        System.out.println("exit 3: " + three.waitFor() + ", again " + three.waitFor() + ", exitValue "
                + three.exitValue());

        Process cat = Runtime.getRuntime().exec("cat");
        OutputStream toCat = cat.getOutputStream();
        String lines = "first line\nsecond line\n";
        for (int i = 0; i < lines.length(); i++) {
            toCat.write(lines.charAt(i));
        }
        toCat.close();
        System.out.println("through cat: " + read(cat.getInputStream()) + " status " + cat.waitFor());

        System.out.println("apart: " + run(sh("echo out; echo err 1>&2; exit 4")));
        System.out.println("merged: " + run(sh("echo out; echo err 1>&2").redirectErrorStream(true)));

        System.out.println("inherited: " + run(sh("echo \"TZ=$TZ\"")));
        ProcessBuilder empty = sh("echo \"TZ=[$TZ] HOME=[$HOME]\"");
        empty.environment().clear();
        System.out.println("empty: " + run(empty));
        ProcessBuilder given = sh("echo \"$GREETING $TZ\"");
        given.environment().put("GREETING", "hi");
        System.out.println("given: " + run(given));
        try {
            given.environment().put("A=B", "x");
            System.out.println("name with '=': accepted");
        } catch (IllegalArgumentException e) {
            System.out.println("name with '=': IllegalArgumentException");
        }
        System.out.println("directory: " + run(sh("pwd").directory(new File("/"))));

        Process sleeper = Runtime.getRuntime().exec(new String[] {"sleep", "30"});
        try {
            sleeper.exitValue();
            System.out.println("exitValue while running: returned");
        } catch (IllegalThreadStateException e) {
            System.out.println("exitValue while running: IllegalThreadStateException");
        }
        final Thread main = Thread.currentThread();
        new Thread() {
            public void run() {
                try {
                    Thread.sleep(300);
                } catch (InterruptedException e) {
                    return;
                }
                main.interrupt();
            }
        }.start();
        try {
            sleeper.waitFor();
            System.out.println("interrupted wait: returned");
        } catch (InterruptedException e) {
            System.out.println("interrupted wait: InterruptedException");
        }
        sleeper.destroy();
        sleeper.waitFor();
        System.out.println("destroyed sleeper ended");

        String[][] missing = {{"/nonexistent/program"}, {"/bin/sh", "-c", "exit 0"}};
        File[] directories = {null, new File("/nonexistent/directory")};
        for (int i = 0; i < 2; i++) {
            try {
                new ProcessBuilder(missing[i]).directory(directories[i]).start();
                System.out.println("missing " + i + ": started");
            } catch (IOException e) {
                System.out.println("missing " + (i == 0 ? "program" : "directory") + ": IOException");
            }
        }
        try {
            new ProcessBuilder().start();
        } catch (IndexOutOfBoundsException e) {
            System.out.println("empty command: IndexOutOfBoundsException");
        }
    }
}
