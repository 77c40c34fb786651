/*
 * An X.509 certificate revocation list. Equality and the hash code come from the encoding;
 * the methods with bodies work through the abstract accessors.
 */
package java.security.cert;

import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Principal;
import java.security.PublicKey;
import java.security.SignatureException;
import java.util.Arrays;
import java.util.Date;
import java.util.Set;
import javax.security.auth.x500.X500Principal;

public abstract class X509CRL extends CRL implements X509Extension {
    protected X509CRL() {
        super("X.509");
    }

    public boolean equals(Object other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof X509CRL)) {
            return false;
        }
        try {
            return Arrays.equals(getEncoded(), ((X509CRL) other).getEncoded());
        } catch (CRLException e) {
            return false;
        }
    }

    public int hashCode() {
        try {
            return Arrays.hashCode(getEncoded());
        } catch (CRLException e) {
            return 0;
        }
    }

    public abstract byte[] getEncoded() throws CRLException;

    public abstract void verify(PublicKey key) throws CRLException, NoSuchAlgorithmException, InvalidKeyException,
            NoSuchProviderException, SignatureException;

    public abstract void verify(PublicKey key, String sigProvider) throws CRLException, NoSuchAlgorithmException,
            InvalidKeyException, NoSuchProviderException, SignatureException;

    public abstract int getVersion();

    public abstract Principal getIssuerDN();

    /** The issuer read from the signed part. */
    public X500Principal getIssuerX500Principal() {
        try {
            return norq.security.x509.DerCRL.issuerOf(getTBSCertList());
        } catch (CRLException e) {
            throw new IllegalStateException(e.getMessage());
        }
    }

    public abstract Date getThisUpdate();

    public abstract Date getNextUpdate();

    public abstract X509CRLEntry getRevokedCertificate(BigInteger serialNumber);

    /** The entry of a certificate this CRL's issuer issued, or null. */
    public X509CRLEntry getRevokedCertificate(X509Certificate certificate) {
        if (!certificate.getIssuerX500Principal().equals(getIssuerX500Principal())) {
            return null;
        }
        return getRevokedCertificate(certificate.getSerialNumber());
    }

    public abstract Set<? extends X509CRLEntry> getRevokedCertificates();

    public abstract byte[] getTBSCertList() throws CRLException;

    public abstract byte[] getSignature();

    public abstract String getSigAlgName();

    public abstract String getSigAlgOID();

    public abstract byte[] getSigAlgParams();
}
