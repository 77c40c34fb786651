/* Thrown for a failure of the virtual machine whose kind is unknown. */
package java.lang;

public class UnknownError extends VirtualMachineError {
    private static final long serialVersionUID = 2524784860676771849L;

    public UnknownError() {
    }

    public UnknownError(String message) {
        super(message);
    }
}
