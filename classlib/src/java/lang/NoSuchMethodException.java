/* Thrown for reflective lookup of a method that does not exist. */
package java.lang;

public class NoSuchMethodException extends Exception {
    public NoSuchMethodException() {
    }

    public NoSuchMethodException(String message) {
        super(message);
    }
}
