/*
 * A most-trusted CA: either a trusted certificate or a CA name with its public key, with
 * optional name constraints (a DER NameConstraints, checked for form when given).
 */
package java.security.cert;

import java.io.IOException;
import java.security.PublicKey;
import javax.security.auth.x500.X500Principal;
import norq.security.der.DerValue;

public class TrustAnchor {
    private final X509Certificate trustedCert;
    private final X500Principal caPrincipal;
    private final String caName;
    private final PublicKey publicKey;
    private final byte[] nameConstraints;

    public TrustAnchor(X509Certificate trustedCert, byte[] nameConstraints) {
        if (trustedCert == null) {
            throw new NullPointerException("the trustedCert parameter must be non-null");
        }
        this.trustedCert = trustedCert;
        this.caPrincipal = null;
        this.caName = null;
        this.publicKey = null;
        this.nameConstraints = checkConstraints(nameConstraints);
    }

    public TrustAnchor(X500Principal caPrincipal, PublicKey pubKey, byte[] nameConstraints) {
        if (caPrincipal == null || pubKey == null) {
            throw new NullPointerException();
        }
        this.trustedCert = null;
        this.caPrincipal = caPrincipal;
        this.caName = caPrincipal.getName();
        this.publicKey = pubKey;
        this.nameConstraints = checkConstraints(nameConstraints);
    }

    public TrustAnchor(String caName, PublicKey pubKey, byte[] nameConstraints) {
        if (pubKey == null) {
            throw new NullPointerException("the pubKey parameter must be non-null");
        }
        if (caName == null) {
            throw new NullPointerException("the caName parameter must be non-null");
        }
        if (caName.length() == 0) {
            throw new IllegalArgumentException("the caName parameter must be a non-empty String");
        }
        this.trustedCert = null;
        this.caPrincipal = new X500Principal(caName);
        this.caName = caName;
        this.publicKey = pubKey;
        this.nameConstraints = checkConstraints(nameConstraints);
    }

    private static byte[] checkConstraints(byte[] encoded) {
        if (encoded == null) {
            return null;
        }
        byte[] copy = encoded.clone();
        try {
            DerValue v = new DerValue(copy);
            v.getSequence();
        } catch (IOException e) {
            IllegalArgumentException iae = new IllegalArgumentException(e.getMessage());
            iae.initCause(e);
            throw iae;
        }
        return copy;
    }

    public final X509Certificate getTrustedCert() {
        return trustedCert;
    }

    public final X500Principal getCA() {
        return caPrincipal;
    }

    public final String getCAName() {
        return caName;
    }

    public final PublicKey getCAPublicKey() {
        return publicKey;
    }

    public final byte[] getNameConstraints() {
        return nameConstraints == null ? null : nameConstraints.clone();
    }

    public String toString() {
        StringBuilder b = new StringBuilder();
        b.append("[\n");
        if (publicKey != null) {
            b.append("  Trusted CA Public Key: ").append(publicKey).append('\n');
            b.append("  Trusted CA Issuer Name: ").append(caName).append('\n');
        } else {
            b.append("  Trusted CA cert: ").append(trustedCert).append('\n');
        }
        if (nameConstraints != null) {
            b.append("  Name Constraints: ");
            for (int i = 0; i < nameConstraints.length; i++) {
                b.append(Character.forDigit((nameConstraints[i] >> 4) & 15, 16))
                        .append(Character.forDigit(nameConstraints[i] & 15, 16));
            }
            b.append('\n');
        }
        b.append("]");
        return b.toString();
    }
}
