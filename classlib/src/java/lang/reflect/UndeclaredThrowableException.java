/* A checked exception from a proxy's handler that the interface method does not declare. */
package java.lang.reflect;

public class UndeclaredThrowableException extends RuntimeException {
    private Throwable undeclaredThrowable;

    public UndeclaredThrowableException(Throwable undeclaredThrowable) {
        super((String) null);
        this.undeclaredThrowable = undeclaredThrowable;
    }

    public UndeclaredThrowableException(Throwable undeclaredThrowable, String s) {
        super(s);
        this.undeclaredThrowable = undeclaredThrowable;
    }

    public Throwable getUndeclaredThrowable() {
        return undeclaredThrowable;
    }

    public Throwable getCause() {
        return undeclaredThrowable;
    }
}
