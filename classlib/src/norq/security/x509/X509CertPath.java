/*
 * A path of X.509 certificates, target first. Encodings: "PkiPath" (the default; a SEQUENCE
 * of certificates from the trust anchor's end, so the reverse of the list) and "PKCS7" (a
 * SignedData bundle, which keeps no order: written from the anchor's end, read as it comes).
 */
package norq.security.x509;

import java.io.IOException;
import java.security.cert.CertPath;
import java.security.cert.Certificate;
import java.security.cert.CertificateEncodingException;
import java.security.cert.CertificateException;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Iterator;
import java.util.List;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;

public final class X509CertPath extends CertPath {
    private static final long serialVersionUID = 1L;

    public static final String PKIPATH = "PkiPath";
    public static final String PKCS7 = "PKCS7";
    private static final List<String> ENCODINGS = Collections.unmodifiableList(Arrays.asList(PKIPATH, PKCS7));

    private final List<X509Certificate> certs;

    public X509CertPath(List<? extends Certificate> list) throws CertificateException {
        super("X.509");
        ArrayList<X509Certificate> copy = new ArrayList<X509Certificate>();
        for (Object o : list) {
            if (!(o instanceof X509Certificate)) {
                throw new CertificateException("List is not all X509Certificates: "
                        + (o == null ? "null" : o.getClass().getName()));
            }
            copy.add((X509Certificate) o);
        }
        certs = Collections.unmodifiableList(copy);
    }

    public static Iterator<String> encodings() {
        return ENCODINGS.iterator();
    }

    /** A path from its encoding; CertificateException for anything malformed or an unknown encoding. */
    public static X509CertPath parse(byte[] der, String encoding) throws CertificateException {
        ArrayList<X509Certificate> list = new ArrayList<X509Certificate>();
        try {
            if (PKIPATH.equals(encoding)) {
                for (DerValue c : new DerValue(der).getSequence()) {
                    list.add(0, new DerCertificate(c.getEncoded()));
                }
            } else if (PKCS7.equals(encoding)) {
                for (byte[] c : Pkcs7.parse(der).certificates) {
                    list.add(new DerCertificate(c));
                }
            } else {
                throw new CertificateException("unsupported encoding");
            }
        } catch (IOException e) {
            throw new CertificateException("Could not parse certificate path: " + e.getMessage(), e);
        } catch (java.security.cert.CertificateParsingException e) {
            throw new CertificateException("Could not parse certificate path: " + e.getMessage(), e);
        }
        return new X509CertPath(list);
    }

    public Iterator<String> getEncodings() {
        return encodings();
    }

    public byte[] getEncoded() throws CertificateEncodingException {
        return getEncoded(PKIPATH);
    }

    public byte[] getEncoded(String encoding) throws CertificateEncodingException {
        if (PKIPATH.equals(encoding)) {
            DerWriter seq = new DerWriter();
            for (int i = certs.size() - 1; i >= 0; i--) {
                seq.putRaw(certs.get(i).getEncoded());
            }
            return new DerWriter().putSequence(seq).toByteArray();
        }
        if (PKCS7.equals(encoding)) {
            // from the trust anchor's end, as other implementations write it; reading keeps the bundle's order
            ArrayList<byte[]> list = new ArrayList<byte[]>();
            for (int i = certs.size() - 1; i >= 0; i--) {
                list.add(certs.get(i).getEncoded());
            }
            return Pkcs7.encode(list);
        }
        throw new CertificateEncodingException("unsupported encoding");
    }

    public List<X509Certificate> getCertificates() {
        return certs;
    }
}
