/* Thrown for newInstance on an interface or abstract class. */
package java.lang;

public class InstantiationException extends Exception {
    private static final long serialVersionUID = -8441929162975509110L;

    public InstantiationException() {
    }

    public InstantiationException(String message) {
        super(message);
    }
}
