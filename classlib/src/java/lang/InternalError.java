/* Thrown for an unexpected internal failure. */
package java.lang;

public class InternalError extends VirtualMachineError {
    private static final long serialVersionUID = -9062593416125562365L;

    public InternalError() {
    }

    public InternalError(String message) {
        super(message);
    }
}
