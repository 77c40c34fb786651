/* The parameters a CertStore of some type is made from. */
package java.security.cert;

public interface CertStoreParameters extends Cloneable {
    Object clone();
}
