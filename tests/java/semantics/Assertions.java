import java.net.URL;
import java.net.URLClassLoader;

// Without -ea an assert statement does nothing; AssertionError's constructors; a class loader's
// own assertion settings (default, package, class, cleared) decide for the classes it defines
// that have not been initialised yet.
public class Assertions {
    static URL fixture() throws Exception {
        return new URL("file:" + System.getenv("QUIRN_TEST_BIN") + "/java_tests/semantics-fixtures/a/");
    }

    static String check(ClassLoader loader, String name) throws Exception {
        Class<?> klass = Class.forName(name, true, loader);
        return (String) klass.getMethod("check").invoke(null);
    }

    static String nested(ClassLoader loader, String name) throws Exception {
        return (String) Class.forName(name, true, loader).getMethod("nested").invoke(null);
    }

    static void describe(String what, AssertionError e) {
        System.out.println(what + ": message " + e.getMessage() + ", cause "
                + (e.getCause() == null ? "none" : e.getCause().getClass().getName()));
    }

    public static void main(String[] args) throws Exception {
        boolean ran = false;
        assert ran = true;
        System.out.println("assert ran: " + ran);
        System.out.println("own status: " + Assertions.class.desiredAssertionStatus());
        System.out.println("system status: " + String.class.desiredAssertionStatus());

        describe("()", new AssertionError());
        describe("(Object)", new AssertionError((Object) "text"));
        describe("(null)", new AssertionError((Object) null));
        IllegalStateException cause = new IllegalStateException("inner");
        AssertionError wrapping = new AssertionError(cause);
        describe("(Throwable)", wrapping);
        System.out.println("cause kept: " + (wrapping.getCause() == cause));
        describe("(boolean)", new AssertionError(true));
        describe("(char)", new AssertionError('x'));
        describe("(int)", new AssertionError(-12));
        describe("(long)", new AssertionError(1L << 40));
        describe("(float)", new AssertionError(1.5f));
        describe("(double)", new AssertionError(0.1));
        System.out.println("is an Error: " + (new AssertionError() instanceof Error));

        URLClassLoader all = new URLClassLoader(new URL[] {fixture()}, null);
        all.setDefaultAssertionStatus(true);
        System.out.println("default on: Top " + check(all, "asr.Top") + ", A " + check(all, "asr.one.A"));

        URLClassLoader packages = new URLClassLoader(new URL[] {fixture()}, null);
        packages.setPackageAssertionStatus("asr.one", true);
        packages.setPackageAssertionStatus("asr.one.two", false);
        packages.setClassAssertionStatus("asr.one.two.C", true);
        System.out.println("package asr.one on, asr.one.two off, C on: Top " + check(packages, "asr.Top") + ", A "
                + check(packages, "asr.one.A") + ", B " + check(packages, "asr.one.two.B") + ", C "
                + check(packages, "asr.one.two.C") + ", A.Inner " + nested(packages, "asr.one.A"));

        URLClassLoader cleared = new URLClassLoader(new URL[] {fixture()}, null);
        cleared.setDefaultAssertionStatus(true);
        cleared.setClassAssertionStatus("asr.Top", false);
        cleared.clearAssertionStatus();
        System.out.println("cleared: Top " + check(cleared, "asr.Top") + ", B " + check(cleared, "asr.one.two.B"));

        URLClassLoader late = new URLClassLoader(new URL[] {fixture()}, null);
        System.out.println("before the setting: A " + check(late, "asr.one.A"));
        late.setDefaultAssertionStatus(true);
        System.out.println("after it, A initialised already: " + check(late, "asr.one.A") + ", B "
                + check(late, "asr.one.two.B"));
        System.out.println("status of A now: " + Class.forName("asr.one.A", false, late).desiredAssertionStatus());
    }
}
