/* Thrown for text that is not a number of the asked form. */
package java.lang;

public class NumberFormatException extends IllegalArgumentException {
    private static final long serialVersionUID = -2848938806368998894L;

    public NumberFormatException() {
    }

    public NumberFormatException(String message) {
        super(message);
    }
}
