/* Thrown when primitive data, or the end of a class's custom data, stands where an object was read. */
package java.io;

public class OptionalDataException extends ObjectStreamException {
    private static final long serialVersionUID = -8011121865681257820L;

    public int length;
    public boolean eof;

    OptionalDataException(int length) {
        this.length = length;
    }

    OptionalDataException(boolean end) {
        this.eof = end;
    }
}
