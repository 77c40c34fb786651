/* Thrown for reflective access to a member that is not accessible. */
package java.lang;

public class IllegalAccessException extends Exception {
    public IllegalAccessException() {
    }

    public IllegalAccessException(String message) {
        super(message);
    }
}
