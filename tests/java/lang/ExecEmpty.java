// expected: vm
// The Java SE 6 API: Runtime.exec(String) throws IllegalArgumentException "if command is empty",
// and a blank command is empty of words (later releases tokenize it first and throw an
// ArrayIndexOutOfBoundsException); exec(String[]) and ProcessBuilder.start throw
// IndexOutOfBoundsException for an empty command (later releases its subclass
// ArrayIndexOutOfBoundsException).
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;

// Commands that name no program are refused before anything starts: Runtime.exec with an empty
// or blank string throws IllegalArgumentException, with an empty array IndexOutOfBoundsException,
// with a null entry NullPointerException, as ProcessBuilder.start does for its list.
public class ExecEmpty {
    interface Attempt {
        Process run() throws IOException;
    }

    static void attempt(String what, Attempt attempt) {
        try {
            Process process = attempt.run();
            System.out.println(what + ": started, status " + process.waitFor());
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName()
                    + (e instanceof IllegalArgumentException ? " " + e.getMessage() : ""));
        }
    }

    public static void main(String[] args) {
        final Runtime runtime = Runtime.getRuntime();
        attempt("exec(\"\")", new Attempt() {
            public Process run() throws IOException {
                return runtime.exec("");
            }
        });
        attempt("exec(blank)", new Attempt() {
            public Process run() throws IOException {
                return runtime.exec(" \t\n ");
            }
        });
        attempt("exec(null string)", new Attempt() {
            public Process run() throws IOException {
                return runtime.exec((String) null);
            }
        });
        attempt("exec(empty array)", new Attempt() {
            public Process run() throws IOException {
                return runtime.exec(new String[0]);
            }
        });
        attempt("exec(array with null)", new Attempt() {
            public Process run() throws IOException {
                return runtime.exec(new String[] {"/bin/true", null});
            }
        });
        attempt("exec(null array)", new Attempt() {
            public Process run() throws IOException {
                return runtime.exec((String[]) null);
            }
        });
        attempt("exec(empty, env, dir)", new Attempt() {
            public Process run() throws IOException {
                return runtime.exec("", null, null);
            }
        });
        attempt("ProcessBuilder()", new Attempt() {
            public Process run() throws IOException {
                return new ProcessBuilder().start();
            }
        });
        attempt("ProcessBuilder(empty list)", new Attempt() {
            public Process run() throws IOException {
                return new ProcessBuilder(new ArrayList<String>()).start();
            }
        });
        attempt("ProcessBuilder(null entry)", new Attempt() {
            public Process run() throws IOException {
                return new ProcessBuilder(Arrays.asList(new String[] {"/bin/true", null})).start();
            }
        });
        attempt("exec(/bin/true)", new Attempt() {
            public Process run() throws IOException {
                return runtime.exec(" /bin/true ");
            }
        });
    }
}
