/*
 * Thrown when a static initialiser ends with an exception; `exception` holds it, so
 * initCause is refused from the start.
 */
package java.lang;

public class ExceptionInInitializerError extends LinkageError {
    private static final long serialVersionUID = 1521711792217232256L;

    private Throwable exception;

    public ExceptionInInitializerError() {
        initCause(null);
    }

    public ExceptionInInitializerError(String message) {
        super(message);
        initCause(null);
    }

    public ExceptionInInitializerError(Throwable exception) {
        initCause(null);
        this.exception = exception;
    }

    public Throwable getException() {
        return exception;
    }

    public Throwable getCause() {
        return exception;
    }
}
