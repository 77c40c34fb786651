/* Thrown for a file that cannot be opened. */
package java.io;

public class FileNotFoundException extends IOException {
    private static final long serialVersionUID = -897856973823710492L;

    public FileNotFoundException() {
    }

    public FileNotFoundException(String message) {
        super(message);
    }
}
