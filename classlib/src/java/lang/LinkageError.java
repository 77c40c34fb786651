/* Thrown for a class that cannot be linked against another. */
package java.lang;

public class LinkageError extends Error {
    private static final long serialVersionUID = 3579600108157160122L;

    public LinkageError() {
    }

    public LinkageError(String message) {
        super(message);
    }
}
