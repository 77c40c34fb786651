/* The provider side of CertificateFactory. */
package java.security.cert;

import java.io.InputStream;
import java.util.Collection;

public abstract class CertificateFactorySpi {
    public CertificateFactorySpi() {
    }

    public abstract Certificate engineGenerateCertificate(InputStream inStream) throws CertificateException;

    public abstract Collection<? extends Certificate> engineGenerateCertificates(InputStream inStream)
            throws CertificateException;

    public abstract CRL engineGenerateCRL(InputStream inStream) throws CRLException;

    public abstract Collection<? extends CRL> engineGenerateCRLs(InputStream inStream) throws CRLException;
}
