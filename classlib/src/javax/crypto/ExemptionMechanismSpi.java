/* The operations an exemption mechanism implementation provides (the subset used here). */
package javax.crypto;

public abstract class ExemptionMechanismSpi {
    public ExemptionMechanismSpi() {
    }

    protected abstract int engineGetOutputSize(int inputLen);
}
