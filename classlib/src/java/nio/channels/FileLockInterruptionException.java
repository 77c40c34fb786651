/* The thread was interrupted while waiting for a file lock. */
package java.nio.channels;

public class FileLockInterruptionException extends java.io.IOException {
    public FileLockInterruptionException() {
    }
}
