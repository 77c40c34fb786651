import java.net.URL;
import java.net.URLClassLoader;

// The command line's assertion options: a package switch covers its subpackages, the most
// specific one wins, a class switch beats every package switch, -ea:... is the unnamed package,
// -esa the system classes; a failing assert throws AssertionError with its message.
public class AssertionsOn {
    static URL fixture() throws Exception {
        return new URL("file:" + System.getenv("QUIRN_TEST_BIN") + "/java_tests/semantics-fixtures/a/");
    }

    static String check(ClassLoader loader, String name) throws Exception {
        return (String) Class.forName(name, true, loader).getMethod("check").invoke(null);
    }

    static class Nested {
        static String check() {
            try {
                assert 1 > 2 : 42;
                return "off";
            } catch (AssertionError e) {
                return "on (" + e.getMessage() + ")";
            }
        }
    }

    public static void main(String[] args) throws Exception {
        try {
            assert args.length > 5 : "too few arguments";
            System.out.println("assert passed");
        } catch (AssertionError e) {
            System.out.println("AssertionError: " + e.getMessage());
        }
        System.out.println("nested: " + Nested.check());
        System.out.println("own status: " + AssertionsOn.class.desiredAssertionStatus());
        System.out.println("system status: " + String.class.desiredAssertionStatus());
        URLClassLoader loader = new URLClassLoader(new URL[] {fixture()}, null);
        System.out.println("Top " + check(loader, "asr.Top"));
        System.out.println("A " + check(loader, "asr.one.A"));
        System.out.println("B " + check(loader, "asr.one.two.B"));
        System.out.println("C " + check(loader, "asr.one.two.C"));
        System.out.println("A.Inner " + Class.forName("asr.one.A", false, loader).getMethod("nested").invoke(null));
        System.out.println("statuses " + Class.forName("asr.one.A$Inner", false, loader).desiredAssertionStatus()
                + " " + Class.forName("asr.one.two.C", false, loader).desiredAssertionStatus());
    }
}
