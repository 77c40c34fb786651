/* What a CertPathBuilder found: at least the path it built. */
package java.security.cert;

public interface CertPathBuilderResult extends Cloneable {
    CertPath getCertPath();

    Object clone();
}
