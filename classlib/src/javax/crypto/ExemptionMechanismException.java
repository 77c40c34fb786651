/* A failure of an exemption mechanism. */
package javax.crypto;

public class ExemptionMechanismException extends java.security.GeneralSecurityException {
    private static final long serialVersionUID = 1572699429277957109L;

    public ExemptionMechanismException() {
    }

    public ExemptionMechanismException(String msg) {
        super(msg);
    }
}
