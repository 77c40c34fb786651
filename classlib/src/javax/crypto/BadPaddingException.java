/* Decrypted data whose padding is not what the padding scheme writes. */
package javax.crypto;

public class BadPaddingException extends java.security.GeneralSecurityException {
    private static final long serialVersionUID = 3488248600740515022L;

    public BadPaddingException() {
    }

    public BadPaddingException(String msg) {
        super(msg);
    }
}
