/* A callback run when the whole graph of a top-level readObject has been read. */
package java.io;

public interface ObjectInputValidation {
    public void validateObject() throws InvalidObjectException;
}
