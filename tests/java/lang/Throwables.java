import java.io.PrintWriter;
import java.io.StringWriter;
import java.lang.annotation.AnnotationFormatError;
import java.lang.annotation.AnnotationTypeMismatchException;
import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import java.util.Arrays;

// Throwable's setStackTrace and printStackTrace(PrintWriter) (causes print the frames they do
// not share with the trace before them, then "... n more"), the annotation types of
// java.lang at run time, the errors added to java.lang, and Runtime's and StrictMath's
// additions.
public class Throwables {
    static class Annotated {
        @Deprecated
        public void old() {
        }

        @Override
        public String toString() {
            return "annotated";
        }

        @SuppressWarnings("unchecked")
        public void quiet() {
        }
    }

    public static void main(String[] args) throws Exception {
        traces();
        annotations();
        errors();
        runtime();
    }

    // Frames of this class, each its method's own first frame.
    static StackTraceElement main() {
        return new Throwable().getStackTrace()[0];
    }

    static StackTraceElement run() {
        return new Throwable().getStackTrace()[0];
    }

    static StackTraceElement step() {
        return new Throwable().getStackTrace()[0];
    }

    static StackTraceElement read() {
        return new Throwable().getStackTrace()[0];
    }

    static void traces() {
        StackTraceElement main = main();
        StackTraceElement run = run();
        StackTraceElement step = step();
        StackTraceElement io = read();

        Exception root = new java.io.IOException("disk");
        root.setStackTrace(new StackTraceElement[] {io, step, run, main});
        IllegalStateException middle = new IllegalStateException("state", root);
        middle.setStackTrace(new StackTraceElement[] {step, run, main});
        RuntimeException top = new RuntimeException("top", middle);
        top.setStackTrace(new StackTraceElement[] {run, main});

        StringWriter text = new StringWriter();
        top.printStackTrace(new PrintWriter(text, true));
        System.out.print(text);
        System.out.println("frames " + top.getStackTrace().length + " " + top.getStackTrace()[0].getMethodName());

        StackTraceElement[] given = {main};
        Throwable t = new Throwable("copy");
        t.setStackTrace(given);
        given[0] = run;
        StackTraceElement[] got = t.getStackTrace();
        got[0] = step;
        System.out.println("kept its own copy: " + t.getStackTrace()[0].getMethodName());
        try {
            t.setStackTrace(new StackTraceElement[] {main, null});
        } catch (NullPointerException e) {
            System.out.println("null element NullPointerException");
        }
        try {
            t.setStackTrace(null);
        } catch (NullPointerException e) {
            System.out.println("null array NullPointerException");
        }
        System.out.println("unchanged after refusal: " + t.getStackTrace().length);
        t.setStackTrace(new StackTraceElement[0]);
        StringWriter empty = new StringWriter();
        t.printStackTrace(new PrintWriter(empty));
        System.out.print(empty);
    }

    static void annotations() throws Exception {
        System.out.println("Deprecated kept: " + Annotated.class.getMethod("old").isAnnotationPresent(Deprecated.class));
        System.out.println("Override at run time: " + Annotated.class.getMethod("toString").getAnnotations().length);
        System.out.println("SuppressWarnings at run time: " + Annotated.class.getMethod("quiet").getAnnotations().length);
        System.out.println("retention " + Deprecated.class.getAnnotation(Retention.class).value() + " "
                + Override.class.getAnnotation(Retention.class).value() + " "
                + SuppressWarnings.class.getAnnotation(Retention.class).value());
        System.out.println("targets " + Arrays.toString(Override.class.getAnnotation(Target.class).value()));
        System.out.println("annotation types " + Deprecated.class.isAnnotation() + " " + Override.class.isAnnotation()
                + " " + SuppressWarnings.class.getMethod("value").getReturnType().getSimpleName());
    }

    static void errors() throws Exception {
        Throwable[] table = {new UnknownError(), new UnknownError("odd"), new UnsupportedClassVersionError(),
            new UnsupportedClassVersionError("99.0"), new AnnotationFormatError("bad"),
            new AnnotationFormatError("bad", new RuntimeException("inner")),
            new AnnotationFormatError(new RuntimeException("only cause")),
            new java.lang.reflect.MalformedParameterizedTypeException(),
            new java.lang.reflect.GenericSignatureFormatError("sig")};
        for (Throwable t : table) {
            System.out.println(t + " cause " + t.getCause() + " is " + superclasses(t.getClass()));
        }
        AnnotationTypeMismatchException m = new AnnotationTypeMismatchException(Annotated.class.getMethod("old"),
                "java.lang.String");
        System.out.println(m.getMessage());
        System.out.println(m.element().getName() + " " + m.foundType());
    }

    static String superclasses(Class<?> c) {
        StringBuilder b = new StringBuilder();
        for (c = c.getSuperclass(); c != Object.class; c = c.getSuperclass()) {
            b.append(c.getSimpleName()).append(' ');
        }
        return b.toString().trim();
    }

    static void runtime() throws Exception {
        Runtime r = Runtime.getRuntime();
        System.out.println("processors " + (r.availableProcessors() > 0) + " max memory "
                + (r.maxMemory() >= r.totalMemory()));
        boolean inRange = true;
        for (int i = 0; i < 100; i++) {
            double d = StrictMath.random();
            inRange &= d >= 0 && d < 1;
        }
        System.out.println("StrictMath.random in [0, 1): " + inRange);
        Process p = r.exec("pwd", null, new java.io.File("/"));
        System.out.println("pwd in / prints " + new java.io.BufferedReader(new java.io.InputStreamReader(
                p.getInputStream())).readLine() + ", exit " + p.waitFor());
        p = r.exec("false", new String[] {"A=1"});
        System.out.println("exit " + p.waitFor());
    }
}
