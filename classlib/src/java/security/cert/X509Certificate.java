/*
 * An X.509 certificate. The methods with bodies here work from the TBS encoding through the
 * class library's parser, so that a subclass need only supply the abstract accessors.
 */
package java.security.cert;

import java.math.BigInteger;
import java.security.Principal;
import java.util.Collection;
import java.util.Date;
import java.util.List;
import javax.security.auth.x500.X500Principal;
import norq.security.x509.TbsCertificate;

public abstract class X509Certificate extends Certificate implements X509Extension {
    private static final long serialVersionUID = -2491127588187038216L;

    protected X509Certificate() {
        super("X.509");
    }

    public abstract void checkValidity() throws CertificateExpiredException, CertificateNotYetValidException;

    public abstract void checkValidity(Date date) throws CertificateExpiredException, CertificateNotYetValidException;

    public abstract int getVersion();

    public abstract BigInteger getSerialNumber();

    public abstract Principal getIssuerDN();

    public X500Principal getIssuerX500Principal() {
        try {
            return TbsCertificate.parse(getTBSCertificate()).getIssuerX500Principal();
        } catch (CertificateException e) {
            throw new IllegalStateException(e.getMessage());
        }
    }

    public abstract Principal getSubjectDN();

    public X500Principal getSubjectX500Principal() {
        try {
            return TbsCertificate.parse(getTBSCertificate()).getSubjectX500Principal();
        } catch (CertificateException e) {
            throw new IllegalStateException(e.getMessage());
        }
    }

    public abstract Date getNotBefore();

    public abstract Date getNotAfter();

    public abstract byte[] getTBSCertificate() throws CertificateEncodingException;

    public abstract byte[] getSignature();

    public abstract String getSigAlgName();

    public abstract String getSigAlgOID();

    public abstract byte[] getSigAlgParams();

    public abstract boolean[] getIssuerUniqueID();

    public abstract boolean[] getSubjectUniqueID();

    public abstract boolean[] getKeyUsage();

    public List<String> getExtendedKeyUsage() throws CertificateParsingException {
        try {
            return TbsCertificate.parse(getTBSCertificate()).getExtendedKeyUsage();
        } catch (CertificateParsingException e) {
            throw e;
        } catch (CertificateException e) {
            throw new CertificateParsingException(e.getMessage(), e);
        }
    }

    public abstract int getBasicConstraints();

    public Collection<List<?>> getSubjectAlternativeNames() throws CertificateParsingException {
        try {
            return TbsCertificate.parse(getTBSCertificate()).getSubjectAlternativeNames();
        } catch (CertificateParsingException e) {
            throw e;
        } catch (CertificateException e) {
            throw new CertificateParsingException(e.getMessage(), e);
        }
    }

    public Collection<List<?>> getIssuerAlternativeNames() throws CertificateParsingException {
        try {
            return TbsCertificate.parse(getTBSCertificate()).getIssuerAlternativeNames();
        } catch (CertificateParsingException e) {
            throw e;
        } catch (CertificateException e) {
            throw new CertificateParsingException(e.getMessage(), e);
        }
    }
}
