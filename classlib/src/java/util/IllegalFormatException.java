/* Thrown for a format string or argument that the Formatter cannot use. */
package java.util;

public class IllegalFormatException extends IllegalArgumentException {
    IllegalFormatException() {
    }

    IllegalFormatException(String message) {
        super(message);
    }
}
