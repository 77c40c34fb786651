/* Thrown for a thread stack that ran out. */
package java.lang;

public class StackOverflowError extends VirtualMachineError {
    private static final long serialVersionUID = 8609175038441759607L;

    public StackOverflowError() {
    }

    public StackOverflowError(String message) {
        super(message);
    }
}
