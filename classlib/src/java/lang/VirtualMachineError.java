/* Thrown for a failure of the virtual machine itself. */
package java.lang;

public class VirtualMachineError extends Error {
    private static final long serialVersionUID = 4161983926571568670L;

    public VirtualMachineError() {
    }

    public VirtualMachineError(String message) {
        super(message);
    }
}
