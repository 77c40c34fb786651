/* A key that cannot be recovered (a wrong password, for one). */
package java.security;

public class UnrecoverableKeyException extends UnrecoverableEntryException {
    private static final long serialVersionUID = 1113615732104185695L;

    public UnrecoverableKeyException() {
    }

    public UnrecoverableKeyException(String msg) {
        super(msg);
    }
}
