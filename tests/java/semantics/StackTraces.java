import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.net.URL;
import java.net.URLClassLoader;

// Stack trace elements name classes by their binary names with dots, in getClassName,
// toString and printStackTrace; the public constructor, equals and hashCode.
public class StackTraces {
    static void show(String what, StackTraceElement[] stack) {
        for (int i = 0; i < stack.length; i++) {
            StackTraceElement e = stack[i];
            if (e.getClassName().startsWith("st.") || e.getClassName().startsWith("StackTraces")) {
                System.out.println(what + ": " + e.getClassName() + " " + e.getMethodName() + " " + e.getFileName()
                        + " " + e.getLineNumber() + " " + e.isNativeMethod() + " | " + e);
            }
            if (e.getClassName().indexOf('/') >= 0) {
                System.out.println(what + ": slash in " + e.getClassName());
            }
        }
    }

    static void construct(String declaringClass, String method, String file, int line) {
        try {
            StackTraceElement e = new StackTraceElement(declaringClass, method, file, line);
            System.out.println("new: " + e + " native " + e.isNativeMethod() + " line " + e.getLineNumber());
        } catch (NullPointerException e) {
            System.out.println("new: NullPointerException");
        }
    }

    public static void main(String[] args) throws Exception {
        URL fixture = new URL("file:" + System.getenv("QUIRN_TEST_BIN") + "/java_tests/semantics-fixtures/a/");
        Class<?> where = new URLClassLoader(new URL[] {fixture}).loadClass("st.Where");
        Throwable made = (Throwable) where.getMethod("make").invoke(null);
        show("thrown", made.getStackTrace());
        show("thread", (StackTraceElement[]) where.getMethod("stack").invoke(null));
        show("own", new Throwable().getStackTrace());

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        made.printStackTrace(new PrintStream(bytes));
        String printed = bytes.toString();
        System.out.println("printed names st.Where$Inner: " + (printed.indexOf("st.Where$Inner.make") >= 0));
        System.out.println("printed slash form: " + (printed.indexOf("st/Where") >= 0));

        construct("a.b.C", "m", "C.java", 12);
        construct("a.b.C", "m", "C.java", -1);
        construct("a.b.C", "m", null, 12);
        construct("a.b.C", "m", null, -2);
        construct("a.b.C", "m", "C.java", -2);
        construct(null, "m", "C.java", 1);
        construct("a.b.C", null, "C.java", 1);
        construct("a.b.C", "m", "C.java", 0);

        StackTraceElement one = new StackTraceElement("a.b.C", "m", "C.java", 12);
        StackTraceElement same = new StackTraceElement("a.b.C", "m", "C.java", 12);
        StackTraceElement noFile = new StackTraceElement("a.b.C", "m", null, 12);
        StackTraceElement otherLine = new StackTraceElement("a.b.C", "m", "C.java", 13);
        StackTraceElement otherMethod = new StackTraceElement("a.b.C", "n", "C.java", 12);
        System.out.println("equal " + one.equals(same) + " " + same.equals(one) + ", hash " + (one.hashCode() == same.hashCode()));
        System.out.println("differ " + one.equals(noFile) + " " + noFile.equals(one) + " " + one.equals(otherLine) + " "
                + one.equals(otherMethod) + " " + one.equals(null) + " " + one.equals("a.b.C.m(C.java:12)"));
        System.out.println("null files equal " + noFile.equals(new StackTraceElement("a.b.C", "m", null, 12)));
        System.out.println("thrown element equals itself rebuilt: " + rebuiltEquals(made.getStackTrace()[0]));
    }

    static boolean rebuiltEquals(StackTraceElement e) {
        return e.equals(new StackTraceElement(e.getClassName(), e.getMethodName(), e.getFileName(), e.getLineNumber()));
    }
}
