/*
 * CertStore "Collection": the certificates and CRLs of the caller's collection, read live on
 * every query (the collection is not copied), matched by the selector (null matches all).
 */
package norq.security.provider;

import java.security.InvalidAlgorithmParameterException;
import java.security.cert.CRL;
import java.security.cert.CRLSelector;
import java.security.cert.CertSelector;
import java.security.cert.CertStoreException;
import java.security.cert.CertStoreParameters;
import java.security.cert.CertStoreSpi;
import java.security.cert.Certificate;
import java.security.cert.CollectionCertStoreParameters;
import java.util.ArrayList;
import java.util.Collection;
import java.util.ConcurrentModificationException;

public final class CollectionCertStore extends CertStoreSpi {
    private final Collection<?> collection;

    public CollectionCertStore(CertStoreParameters params) throws InvalidAlgorithmParameterException {
        super(params);
        if (!(params instanceof CollectionCertStoreParameters)) {
            throw new InvalidAlgorithmParameterException("parameters must be CollectionCertStoreParameters");
        }
        collection = ((CollectionCertStoreParameters) params).getCollection();
    }

    public Collection<? extends Certificate> engineGetCertificates(CertSelector selector) throws CertStoreException {
        try {
            ArrayList<Certificate> out = new ArrayList<Certificate>();
            for (Object o : collection) {
                if (o instanceof Certificate && (selector == null || selector.match((Certificate) o))) {
                    out.add((Certificate) o);
                }
            }
            return out;
        } catch (ConcurrentModificationException e) {
            throw new CertStoreException("the collection changed during the search", e);
        }
    }

    public Collection<? extends CRL> engineGetCRLs(CRLSelector selector) throws CertStoreException {
        try {
            ArrayList<CRL> out = new ArrayList<CRL>();
            for (Object o : collection) {
                if (o instanceof CRL && (selector == null || selector.match((CRL) o))) {
                    out.add((CRL) o);
                }
            }
            return out;
        } catch (ConcurrentModificationException e) {
            throw new CertStoreException("the collection changed during the search", e);
        }
    }
}
