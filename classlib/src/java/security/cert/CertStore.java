/*
 * A store of certificates and CRLs that selectors query. The store is made once from its
 * parameters; an implementation that refuses them gives InvalidAlgorithmParameterException.
 */
package java.security.cert;

import java.lang.reflect.InvocationTargetException;
import java.security.InvalidAlgorithmParameterException;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.util.Collection;
import norq.security.EngineLookup;

public class CertStore {
    private final CertStoreSpi spi;
    private final Provider provider;
    private final String type;
    private final CertStoreParameters params;

    protected CertStore(CertStoreSpi storeSpi, Provider provider, String type, CertStoreParameters params) {
        this.spi = storeSpi;
        this.provider = provider;
        this.type = type;
        this.params = params == null ? null : (CertStoreParameters) params.clone();
    }

    public final Collection<? extends Certificate> getCertificates(CertSelector selector) throws CertStoreException {
        return spi.engineGetCertificates(selector);
    }

    public final Collection<? extends CRL> getCRLs(CRLSelector selector) throws CertStoreException {
        return spi.engineGetCRLs(selector);
    }

    public static CertStore getInstance(String type, CertStoreParameters params)
            throws InvalidAlgorithmParameterException, NoSuchAlgorithmException {
        try {
            return make(EngineLookup.find("CertStore", type, CertStoreSpi.class, null, params(params)), type, params);
        } catch (NoSuchAlgorithmException e) {
            throw refused(e);
        }
    }

    public static CertStore getInstance(String type, CertStoreParameters params, String provider)
            throws InvalidAlgorithmParameterException, NoSuchAlgorithmException, NoSuchProviderException {
        if (provider == null || provider.length() == 0) {
            throw new IllegalArgumentException("missing provider");
        }
        Provider p = java.security.Security.getProvider(provider);
        if (p == null) {
            throw new NoSuchProviderException("no such provider: " + provider);
        }
        return getInstance(type, params, p);
    }

    public static CertStore getInstance(String type, CertStoreParameters params, Provider provider)
            throws InvalidAlgorithmParameterException, NoSuchAlgorithmException {
        if (provider == null) {
            throw new IllegalArgumentException("missing provider");
        }
        try {
            return make(EngineLookup.find("CertStore", type, CertStoreSpi.class, provider, params(params)), type,
                    params);
        } catch (NoSuchAlgorithmException e) {
            throw refused(e);
        }
    }

    /** Null parameters reach the implementation's constructor, which decides about them. */
    private static Object params(CertStoreParameters params) {
        return params == null ? NO_PARAMETERS : params;
    }

    private static final CertStoreParameters NO_PARAMETERS = new CertStoreParameters() {
        public Object clone() {
            return this;
        }
    };

    /** The implementation's InvalidAlgorithmParameterException when it refused the parameters. */
    private static NoSuchAlgorithmException refused(NoSuchAlgorithmException e)
            throws InvalidAlgorithmParameterException {
        for (Throwable t = e.getCause(); t != null; t = t.getCause()) {
            if (t instanceof InvocationTargetException) {
                t = ((InvocationTargetException) t).getTargetException();
            }
            if (t instanceof InvalidAlgorithmParameterException) {
                throw (InvalidAlgorithmParameterException) t;
            }
        }
        return e;
    }

    private static CertStore make(EngineLookup.Found found, String type, CertStoreParameters params) {
        return new CertStore((CertStoreSpi) found.impl, found.provider, type, params);
    }

    public final String getType() {
        return type;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final CertStoreParameters getCertStoreParameters() {
        return params == null ? null : (CertStoreParameters) params.clone();
    }

    /** The "certstore.type" security property, or "LDAP". */
    public static final String getDefaultType() {
        return CertPathValidator.defaultType("certstore.type", "LDAP");
    }
}
