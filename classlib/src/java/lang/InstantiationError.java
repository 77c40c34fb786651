/* Thrown for new on an interface or abstract class. */
package java.lang;

public class InstantiationError extends IncompatibleClassChangeError {
    private static final long serialVersionUID = -4885810657349421204L;

    public InstantiationError() {
    }

    public InstantiationError(String message) {
        super(message);
    }
}
