/*
 * CertificateFactory "X.509": DER, or PEM between "-----BEGIN CERTIFICATE-----" and
 * "-----END CERTIFICATE-----" lines with text allowed around them. Reads no further into the
 * stream than the certificate it returns; a length field never sizes a buffer before the
 * bytes are there.
 */
package norq.security.provider;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.security.cert.CRL;
import java.security.cert.CRLException;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.security.cert.CertificateFactorySpi;
import java.util.ArrayList;
import java.util.Collection;
import norq.security.der.Base64;
import norq.security.der.DerReader;
import norq.security.x509.DerCertificate;

public final class X509Factory extends CertificateFactorySpi {
    private static final int MAX_PEM_LINE = 64 * 1024;

    public Certificate engineGenerateCertificate(InputStream in) throws CertificateException {
        if (in == null) {
            throw new CertificateException("Missing input stream");
        }
        try {
            int first = in.read();
            if (first < 0) {
                throw new CertificateException("Could not parse certificate: empty input");
            }
            byte[] der = first == 0x30 ? DerReader.readElement(in, first) : readPem(in, first);
            if (der == null) {
                throw new CertificateException("Could not parse certificate: no certificate data found");
            }
            return parse(der);
        } catch (IOException e) {
            throw new CertificateException("Could not parse certificate: " + e.getMessage(), e);
        }
    }

    public Collection<? extends Certificate> engineGenerateCertificates(InputStream in) throws CertificateException {
        if (in == null) {
            throw new CertificateException("Missing input stream");
        }
        ArrayList<Certificate> list = new ArrayList<Certificate>();
        try {
            while (true) {
                int first = in.read();
                if (first < 0) {
                    return list;
                }
                byte[] der = first == 0x30 ? DerReader.readElement(in, first) : readPem(in, first);
                if (der == null) {
                    if (list.isEmpty()) {
                        throw new CertificateException("No certificate data found");
                    }
                    return list;
                }
                list.add(parse(der));
            }
        } catch (IOException e) {
            throw new CertificateException("Could not parse certificate: " + e.getMessage(), e);
        }
    }

    /** A malformed certificate is reported as a CertificateException, its cause kept. */
    private static Certificate parse(byte[] der) throws CertificateException {
        try {
            return new DerCertificate(der);
        } catch (CertificateException e) {
            throw new CertificateException("Could not parse certificate: " + e.getMessage(), e);
        }
    }

    /** The DER bytes of the next PEM certificate, or null when the stream ends before a BEGIN line. */
    private static byte[] readPem(InputStream in, int first) throws IOException {
        String line = readLine(in, first);
        while (line != null && !line.trim().startsWith("-----BEGIN CERTIFICATE-----")) {
            line = readLine(in, -1);
        }
        if (line == null) {
            return null;
        }
        StringBuilder base64 = new StringBuilder();
        while (true) {
            line = readLine(in, -1);
            if (line == null) {
                throw new IOException("PEM data without an END line");
            }
            if (line.trim().startsWith("-----END CERTIFICATE-----")) {
                break;
            }
            base64.append(line);
        }
        byte[] der = Base64.decode(base64.toString());
        DerReader r = new DerReader(der);
        r.read();
        r.expectEnd();
        return der;
    }

    /** One line without its end (LF or CR LF), or null at the end of the stream. */
    private static String readLine(InputStream in, int first) throws IOException {
        ByteArrayOutputStream line = new ByteArrayOutputStream();
        int c = first >= 0 ? first : in.read();
        if (c < 0) {
            return null;
        }
        while (c >= 0 && c != '\n') {
            if (c != '\r') {
                if (line.size() >= MAX_PEM_LINE) {
                    throw new IOException("PEM line too long");
                }
                line.write(c);
            }
            c = in.read();
        }
        byte[] b = line.toByteArray();
        char[] chars = new char[b.length];
        for (int i = 0; i < b.length; i++) {
            chars[i] = (char) (b[i] & 0xff);
        }
        return new String(chars);
    }

    public CRL engineGenerateCRL(InputStream in) throws CRLException {
        throw new CRLException("X.509 CRLs are not supported");
    }

    public Collection<? extends CRL> engineGenerateCRLs(InputStream in) throws CRLException {
        throw new CRLException("X.509 CRLs are not supported");
    }
}
