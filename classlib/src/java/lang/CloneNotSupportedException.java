/* Thrown for clone of an object whose class is not Cloneable. */
package java.lang;

public class CloneNotSupportedException extends Exception {
    public CloneNotSupportedException() {
    }

    public CloneNotSupportedException(String message) {
        super(message);
    }
}
