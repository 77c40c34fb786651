/* A lock overlapping one this VM already holds, or waits for, on the same file. */
package java.nio.channels;

public class OverlappingFileLockException extends IllegalStateException {
    public OverlappingFileLockException() {
    }
}
