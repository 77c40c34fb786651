/* A private key with the X.509 certificate of its public key and, optionally, its key store alias. */
package javax.security.auth.x500;

import java.security.PrivateKey;
import java.security.cert.X509Certificate;
import javax.security.auth.Destroyable;

public final class X500PrivateCredential implements Destroyable {
    private X509Certificate cert; // null once destroyed
    private PrivateKey key; // null once destroyed
    private String alias; // null when none was given, or once destroyed

    public X500PrivateCredential(X509Certificate cert, PrivateKey key) {
        if (cert == null || key == null) {
            throw new IllegalArgumentException();
        }
        this.cert = cert;
        this.key = key;
    }

    public X500PrivateCredential(X509Certificate cert, PrivateKey key, String alias) {
        if (cert == null || key == null || alias == null) {
            throw new IllegalArgumentException();
        }
        this.cert = cert;
        this.key = key;
        this.alias = alias;
    }

    public X509Certificate getCertificate() {
        return cert;
    }

    public PrivateKey getPrivateKey() {
        return key;
    }

    public String getAlias() {
        return alias;
    }

    /** Drops the references to the certificate, key and alias. */
    public void destroy() {
        cert = null;
        key = null;
        alias = null;
    }

    public boolean isDestroyed() {
        return cert == null && key == null && alias == null;
    }
}
