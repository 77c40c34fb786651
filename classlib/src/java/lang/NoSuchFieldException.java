/* Thrown for reflective lookup of a field that does not exist. */
package java.lang;

public class NoSuchFieldException extends Exception {
    private static final long serialVersionUID = -6143714805279938260L;

    public NoSuchFieldException() {
    }

    public NoSuchFieldException(String message) {
        super(message);
    }
}
