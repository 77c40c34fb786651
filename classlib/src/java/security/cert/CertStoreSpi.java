/* The provider side of CertStore; an implementation's constructor takes the store's parameters. */
package java.security.cert;

import java.security.InvalidAlgorithmParameterException;
import java.util.Collection;

public abstract class CertStoreSpi {
    public CertStoreSpi(CertStoreParameters params) throws InvalidAlgorithmParameterException {
    }

    public abstract Collection<? extends Certificate> engineGetCertificates(CertSelector selector)
            throws CertStoreException;

    public abstract Collection<? extends CRL> engineGetCRLs(CRLSelector selector) throws CertStoreException;
}
