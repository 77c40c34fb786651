/* Thrown for a class asked for by name that cannot be found. */
package java.lang;

public class ClassNotFoundException extends Exception {
    public ClassNotFoundException() {
    }

    public ClassNotFoundException(String message) {
        super(message);
    }

    public ClassNotFoundException(String message, Throwable cause) {
        super(message, cause);
    }

    /** The exception met while loading the class, the same as getCause. */
    public Throwable getException() {
        return getCause();
    }
}
