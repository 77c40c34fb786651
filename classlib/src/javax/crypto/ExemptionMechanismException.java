/* A failure of an exemption mechanism. */
package javax.crypto;

public class ExemptionMechanismException extends java.security.GeneralSecurityException {
    private static final long serialVersionUID = 2535544437266774493L;

    public ExemptionMechanismException() {
    }

    public ExemptionMechanismException(String msg) {
        super(msg);
    }
}
