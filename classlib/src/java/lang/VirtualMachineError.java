/* Thrown for a failure of the virtual machine itself. */
package java.lang;

public class VirtualMachineError extends Error {
    public VirtualMachineError() {
    }

    public VirtualMachineError(String message) {
        super(message);
    }
}
