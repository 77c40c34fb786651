/* Thrown when a flag needs a width and the specifier has none. */
package java.util;

public class MissingFormatWidthException extends IllegalFormatException {
    public MissingFormatWidthException(String formatSpecifier) {
        super(formatSpecifier);
    }
}
