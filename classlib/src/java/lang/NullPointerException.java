/* Thrown for a null reference where an object is needed. */
package java.lang;

public class NullPointerException extends RuntimeException {
    private static final long serialVersionUID = 5162710183389028792L;

    public NullPointerException() {
    }

    public NullPointerException(String message) {
        super(message);
    }
}
