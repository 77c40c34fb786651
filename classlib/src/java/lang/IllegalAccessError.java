/* Thrown for an access to a member that is not accessible. */
package java.lang;

public class IllegalAccessError extends IncompatibleClassChangeError {
    private static final long serialVersionUID = -8988904074992417891L;

    public IllegalAccessError() {
    }

    public IllegalAccessError(String message) {
        super(message);
    }
}
