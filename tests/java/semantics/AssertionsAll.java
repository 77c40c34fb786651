import java.net.URL;
import java.net.URLClassLoader;

// -enableassertions turns assertions on everywhere outside the system classes, a later
// -disableassertions:name turns one class or package off again, -dsa keeps the system classes
// off, and the last switch of the same name wins.
public class AssertionsAll {
    static String check(ClassLoader loader, String name) throws Exception {
        return (String) Class.forName(name, true, loader).getMethod("check").invoke(null);
    }

    public static void main(String[] args) throws Exception {
        try {
            assert false;
            System.out.println("assert passed");
        } catch (AssertionError e) {
            System.out.println("AssertionError: " + e.getMessage());
        }
        System.out.println("system status: " + String.class.desiredAssertionStatus());
        URL fixture = new URL("file:" + System.getenv("QUIRN_TEST_BIN") + "/java_tests/semantics-fixtures/a/");
        URLClassLoader loader = new URLClassLoader(new URL[] {fixture}, null);
        System.out.println("Top " + check(loader, "asr.Top"));
        System.out.println("A " + check(loader, "asr.one.A"));
        System.out.println("B " + check(loader, "asr.one.two.B"));
        System.out.println("C " + check(loader, "asr.one.two.C"));
    }
}
