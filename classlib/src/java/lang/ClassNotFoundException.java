/* Thrown for a class asked for by name that cannot be found. */
package java.lang;

public class ClassNotFoundException extends Exception {
    public ClassNotFoundException() {
    }

    public ClassNotFoundException(String message) {
        super(message);
    }
}
