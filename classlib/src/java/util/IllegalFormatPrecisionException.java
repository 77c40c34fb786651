/* Thrown for a precision on a conversion that takes none. */
package java.util;

public class IllegalFormatPrecisionException extends IllegalFormatException {
    public IllegalFormatPrecisionException(int precision) {
        super(Integer.toString(precision));
    }
}
