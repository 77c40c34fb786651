/* Chooses CRLs: CertStore.getCRLs returns those a selector matches. */
package java.security.cert;

public interface CRLSelector extends Cloneable {
    boolean match(CRL crl);

    Object clone();
}
