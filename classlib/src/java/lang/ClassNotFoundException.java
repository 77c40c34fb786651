/*
 * Thrown for a class asked for by name that cannot be found. The exception met while loading
 * is kept in `ex`, the field of the documented serialized form; it is also the cause.
 */
package java.lang;

public class ClassNotFoundException extends Exception {
    private static final long serialVersionUID = 9176873029745254542L;

    private Throwable ex;

    public ClassNotFoundException() {
        super((Throwable) null);
    }

    public ClassNotFoundException(String message) {
        super(message, null);
    }

    public ClassNotFoundException(String message, Throwable ex) {
        super(message, null);
        this.ex = ex;
    }

    /** The exception met while loading the class, the same as getCause. */
    public Throwable getException() {
        return ex;
    }

    public Throwable getCause() {
        return ex;
    }
}
