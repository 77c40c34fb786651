/* Thrown for reflective lookup of a field that does not exist. */
package java.lang;

public class NoSuchFieldException extends Exception {
    public NoSuchFieldException() {
    }

    public NoSuchFieldException(String message) {
        super(message);
    }
}
