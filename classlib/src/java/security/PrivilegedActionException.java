/*
 * Carries the checked exception of a PrivilegedExceptionAction. The VM makes it with the
 * no-argument constructor and then stores `exception`.
 */
package java.security;

public class PrivilegedActionException extends Exception {
    private static final long serialVersionUID = 4724086851538908602L;

    private Exception exception;

    PrivilegedActionException() {
        super((String) null);
    }

    public PrivilegedActionException(Exception exception) {
        super((String) null);
        this.exception = exception;
    }

    public Exception getException() {
        return exception;
    }

    public Throwable getCause() {
        return exception;
    }

    public String toString() {
        String s = getClass().getName();
        return exception != null ? s + ": " + exception.toString() : s;
    }
}
