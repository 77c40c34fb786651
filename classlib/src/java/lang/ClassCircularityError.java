/* Thrown for a class that is its own supertype. */
package java.lang;

public class ClassCircularityError extends LinkageError {
    public ClassCircularityError() {
    }

    public ClassCircularityError(String message) {
        super(message);
    }
}
