/* A key store entry that cannot be recovered. */
package java.security;

public class UnrecoverableEntryException extends GeneralSecurityException {
    private static final long serialVersionUID = 2133135325470988816L;

    public UnrecoverableEntryException() {
    }

    public UnrecoverableEntryException(String msg) {
        super(msg);
    }
}
