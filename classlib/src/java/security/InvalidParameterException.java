/* A bad parameter to a security method. */
package java.security;

public class InvalidParameterException extends IllegalArgumentException {
    private static final long serialVersionUID = 3090690500045986868L;

    public InvalidParameterException() {
    }

    public InvalidParameterException(String msg) {
        super(msg);
    }
}
