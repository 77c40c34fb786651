/* An AlgorithmParameterSpec that does not fit. */
package java.security.spec;

public class InvalidParameterSpecException extends java.security.GeneralSecurityException {
    private static final long serialVersionUID = 490461832271823179L;

    public InvalidParameterSpecException() {
    }

    public InvalidParameterSpecException(String msg) {
        super(msg);
    }
}
