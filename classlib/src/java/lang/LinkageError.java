/* Thrown for a class that cannot be linked against another. */
package java.lang;

public class LinkageError extends Error {
    public LinkageError() {
    }

    public LinkageError(String message) {
        super(message);
    }
}
