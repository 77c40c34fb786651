/* A generic key store failure. */
package java.security;

public class KeyStoreException extends GeneralSecurityException {
    private static final long serialVersionUID = 610255940528891341L;

    public KeyStoreException() {
    }

    public KeyStoreException(String msg) {
        super(msg);
    }

    public KeyStoreException(String message, Throwable cause) {
        super(message, cause);
    }

    public KeyStoreException(Throwable cause) {
        super(cause);
    }
}
