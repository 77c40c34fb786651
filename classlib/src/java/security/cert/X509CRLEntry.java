/* One revoked certificate of an X.509 CRL. Equality and the hash code come from the encoding. */
package java.security.cert;

import java.math.BigInteger;
import java.util.Arrays;
import java.util.Date;
import javax.security.auth.x500.X500Principal;

public abstract class X509CRLEntry implements X509Extension {
    public X509CRLEntry() {
    }

    public boolean equals(Object other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof X509CRLEntry)) {
            return false;
        }
        try {
            return Arrays.equals(getEncoded(), ((X509CRLEntry) other).getEncoded());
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

    public abstract BigInteger getSerialNumber();

    /** The issuer of the revoked certificate in an indirect CRL; null when it is the CRL's issuer. */
    public X500Principal getCertificateIssuer() {
        return null;
    }

    public abstract Date getRevocationDate();

    public abstract boolean hasExtensions();

    public abstract String toString();
}
