/* A serious I/O failure that a caller cannot be expected to handle (as Console's reads). */
package java.io;

public class IOError extends Error {
    public IOError(Throwable cause) {
        super(cause);
    }
}
