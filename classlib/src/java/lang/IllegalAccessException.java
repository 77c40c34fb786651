/* Thrown for reflective access to a member that is not accessible. */
package java.lang;

public class IllegalAccessException extends Exception {
    private static final long serialVersionUID = 6616958222490762034L;

    public IllegalAccessException() {
    }

    public IllegalAccessException(String message) {
        super(message);
    }
}
