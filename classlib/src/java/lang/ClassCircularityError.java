/* Thrown for a class that is its own supertype. */
package java.lang;

public class ClassCircularityError extends LinkageError {
    private static final long serialVersionUID = 1054362542914539689L;

    public ClassCircularityError() {
    }

    public ClassCircularityError(String message) {
        super(message);
    }
}
