/* Thrown for a store of the wrong type into an array. */
package java.lang;

public class ArrayStoreException extends RuntimeException {
    private static final long serialVersionUID = -4522193890499838241L;

    public ArrayStoreException() {
    }

    public ArrayStoreException(String message) {
        super(message);
    }
}
