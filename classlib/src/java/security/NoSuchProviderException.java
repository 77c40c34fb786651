/* No installed provider has the requested name. */
package java.security;

public class NoSuchProviderException extends GeneralSecurityException {
    private static final long serialVersionUID = 4047420250663572516L;

    public NoSuchProviderException() {
    }

    public NoSuchProviderException(String msg) {
        super(msg);
    }
}
