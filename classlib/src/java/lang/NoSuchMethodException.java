/* Thrown for reflective lookup of a method that does not exist. */
package java.lang;

public class NoSuchMethodException extends Exception {
    private static final long serialVersionUID = 5034388446362600923L;

    public NoSuchMethodException() {
    }

    public NoSuchMethodException(String message) {
        super(message);
    }
}
