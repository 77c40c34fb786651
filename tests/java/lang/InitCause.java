import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.UndeclaredThrowableException;

/* Throwable.initCause: once only, never after a constructor that takes a cause (even null), never itself. */
public class InitCause {
    interface Make {
        Throwable make();
    }

    static String attempt(Throwable t, Throwable cause) {
        try {
            t.initCause(cause);
            return "cause " + t.getCause();
        } catch (RuntimeException e) {
            return e.getClass().getName();
        }
    }

    public static void main(String[] args) {
        final IllegalStateException inner = new IllegalStateException("inner");
        Object[][] cases = {
            {"Exception()", new Exception()},
            {"Exception(msg)", new Exception("m")},
            {"Exception(msg, null)", new Exception("m", null)},
            {"Exception(null cause)", new Exception((Throwable) null)},
            {"Exception(msg, cause)", new Exception("m", inner)},
            {"RuntimeException(cause)", new RuntimeException(inner)},
            {"Error()", new Error()},
            {"IOException()", new java.io.IOException()},
            {"InvocationTargetException(t)", new InvocationTargetException(inner)},
            {"ExceptionInInitializerError(t)", new ExceptionInInitializerError(inner)},
            {"ExceptionInInitializerError(msg)", new ExceptionInInitializerError("m")},
            {"UndeclaredThrowableException(t)", new UndeclaredThrowableException(inner)},
        };
        RuntimeException other = new RuntimeException("other");
        for (Object[] c : cases) {
            Throwable t = (Throwable) c[1];
            String first = attempt(t, other);
            String second = attempt(t, other);
            System.out.println(c[0] + ": getCause " + t.getCause() + "; initCause " + first + "; again " + second);
        }
        Exception self = new Exception("self");
        System.out.println("initCause(self): " + attempt(self, self) + "; then other: " + attempt(self, other));
        Exception nulled = new Exception("nulled");
        System.out.println("initCause(null): " + attempt(nulled, null) + "; then other: " + attempt(nulled, other));
        Exception chained = (Exception) new Exception("top").initCause(new RuntimeException("middle").initCause(inner));
        StringBuilder chain = new StringBuilder();
        for (Throwable t = chained; t != null; t = t.getCause()) {
            chain.append(t).append(t.getCause() == null ? "" : " <- ");
        }
        System.out.println("chain: " + chain);
    }
}
