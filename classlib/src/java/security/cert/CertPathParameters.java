/* The algorithm parameters of a CertPathValidator or CertPathBuilder. */
package java.security.cert;

public interface CertPathParameters extends Cloneable {
    Object clone();
}
