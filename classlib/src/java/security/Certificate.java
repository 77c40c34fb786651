/*
 * The old identity certificate: a guarantor vouches that a public key belongs to a principal.
 * Kept for Identity and its subclasses; java.security.cert.Certificate replaces it.
 */
package java.security;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

@Deprecated
public interface Certificate {
    Principal getGuarantor();

    Principal getPrincipal();

    PublicKey getPublicKey();

    void encode(OutputStream stream) throws KeyException, IOException;

    void decode(InputStream stream) throws KeyException, IOException;

    String getFormat();

    String toString(boolean detailed);
}
