/*
 * CertificateFactory "X.509": certificates, CRLs and certification paths, as DER or PEM
 * (text allowed around the BEGIN/END lines), and PKCS #7 SignedData bundles of certificates
 * and CRLs. Reads no further into the stream than the element it returns; a length field
 * never sizes a buffer before the bytes are there.
 */
package norq.security.provider;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.security.cert.CRL;
import java.security.cert.CRLException;
import java.security.cert.CertPath;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.security.cert.CertificateFactorySpi;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Iterator;
import java.util.List;
import norq.security.der.Base64;
import norq.security.der.DerReader;
import norq.security.x509.DerCRL;
import norq.security.x509.DerCertificate;
import norq.security.x509.Pkcs7;
import norq.security.x509.X509CertPath;

public final class X509Factory extends CertificateFactorySpi {
    private static final int MAX_PEM_LINE = 64 * 1024;
    private static final String[] CERT_LABELS = {"CERTIFICATE", "X509 CERTIFICATE", "PKCS7"};
    private static final String[] CRL_LABELS = {"X509 CRL", "PKCS7"};

    public Certificate engineGenerateCertificate(InputStream in) throws CertificateException {
        if (in == null) {
            throw new CertificateException("Missing input stream");
        }
        try {
            int first = in.read();
            if (first < 0) {
                throw new CertificateException("Could not parse certificate: empty input");
            }
            byte[] der = first == 0x30 ? DerReader.readElement(in, first) : readPem(in, first, CERT_LABELS);
            if (der == null) {
                throw new CertificateException("Could not parse certificate: no certificate data found");
            }
            if (Pkcs7.isContentInfo(der)) {
                List<byte[]> certs = Pkcs7.parse(der).certificates;
                if (certs.isEmpty()) {
                    throw new CertificateException("Could not parse certificate: PKCS #7 data without certificates");
                }
                return parse(certs.get(0));
            }
            return parse(der);
        } catch (IOException e) {
            throw new CertificateException("Could not parse certificate: " + e.getMessage(), e);
        }
    }

    /** Every certificate of the stream; a PKCS #7 bundle contributes all of its certificates. */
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
                byte[] der = first == 0x30 ? DerReader.readElement(in, first) : readPem(in, first, CERT_LABELS);
                if (der == null) {
                    if (list.isEmpty()) {
                        throw new CertificateException("No certificate data found");
                    }
                    return list;
                }
                if (Pkcs7.isContentInfo(der)) {
                    for (byte[] c : Pkcs7.parse(der).certificates) {
                        list.add(parse(c));
                    }
                } else {
                    list.add(parse(der));
                }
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

    public CRL engineGenerateCRL(InputStream in) throws CRLException {
        if (in == null) {
            throw new CRLException("Missing input stream");
        }
        try {
            int first = in.read();
            if (first < 0) {
                throw new CRLException("Could not parse CRL: empty input");
            }
            byte[] der = first == 0x30 ? DerReader.readElement(in, first) : readPem(in, first, CRL_LABELS);
            if (der == null) {
                throw new CRLException("Could not parse CRL: no CRL data found");
            }
            if (Pkcs7.isContentInfo(der)) {
                List<byte[]> crls = Pkcs7.parse(der).crls;
                if (crls.isEmpty()) {
                    throw new CRLException("Could not parse CRL: PKCS #7 data without CRLs");
                }
                return new DerCRL(crls.get(0));
            }
            return new DerCRL(der);
        } catch (IOException e) {
            throw new CRLException("Could not parse CRL: " + e.getMessage(), e);
        }
    }

    /** Every CRL of the stream; a PKCS #7 bundle contributes all of its CRLs. */
    public Collection<? extends CRL> engineGenerateCRLs(InputStream in) throws CRLException {
        if (in == null) {
            throw new CRLException("Missing input stream");
        }
        ArrayList<CRL> list = new ArrayList<CRL>();
        try {
            while (true) {
                int first = in.read();
                if (first < 0) {
                    return list;
                }
                byte[] der = first == 0x30 ? DerReader.readElement(in, first) : readPem(in, first, CRL_LABELS);
                if (der == null) {
                    if (list.isEmpty()) {
                        throw new CRLException("No CRL data found");
                    }
                    return list;
                }
                if (Pkcs7.isContentInfo(der)) {
                    for (byte[] c : Pkcs7.parse(der).crls) {
                        list.add(new DerCRL(c));
                    }
                } else {
                    list.add(new DerCRL(der));
                }
            }
        } catch (IOException e) {
            throw new CRLException("Could not parse CRL: " + e.getMessage(), e);
        }
    }

    public CertPath engineGenerateCertPath(InputStream in) throws CertificateException {
        return engineGenerateCertPath(in, X509CertPath.PKIPATH);
    }

    /** One encoded path, DER or inside a PEM block of any label. */
    public CertPath engineGenerateCertPath(InputStream in, String encoding) throws CertificateException {
        if (in == null) {
            throw new CertificateException("Missing input stream");
        }
        if (!X509CertPath.PKIPATH.equals(encoding) && !X509CertPath.PKCS7.equals(encoding)) {
            throw new CertificateException("unsupported encoding");
        }
        try {
            int first = in.read();
            if (first < 0) {
                throw new CertificateException("Could not parse certificate path: empty input");
            }
            byte[] der = first == 0x30 ? DerReader.readElement(in, first) : readPem(in, first, null);
            if (der == null) {
                throw new CertificateException("Could not parse certificate path: no data found");
            }
            return X509CertPath.parse(der, encoding);
        } catch (IOException e) {
            throw new CertificateException("Could not parse certificate path: " + e.getMessage(), e);
        }
    }

    public CertPath engineGenerateCertPath(List<? extends Certificate> certificates) throws CertificateException {
        return new X509CertPath(certificates);
    }

    public Iterator<String> engineGetCertPathEncodings() {
        return X509CertPath.encodings();
    }

    /**
     * The DER bytes of the next PEM block with one of the labels (any label when null), or null
     * when the stream ends before a BEGIN line.
     */
    private static byte[] readPem(InputStream in, int first, String[] labels) throws IOException {
        String line = readLine(in, first);
        String label = null;
        while (line != null && (label = beginLabel(line.trim(), labels)) == null) {
            line = readLine(in, -1);
        }
        if (line == null) {
            return null;
        }
        String end = "-----END " + label + "-----";
        StringBuilder base64 = new StringBuilder();
        while (true) {
            line = readLine(in, -1);
            if (line == null) {
                throw new IOException("PEM data without an END line");
            }
            if (line.trim().startsWith(end)) {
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

    private static String beginLabel(String line, String[] labels) {
        if (!line.startsWith("-----BEGIN ")) {
            return null;
        }
        int close = line.indexOf("-----", 11);
        if (close < 0) {
            return null;
        }
        String label = line.substring(11, close);
        if (labels == null) {
            return label;
        }
        for (String l : labels) {
            if (l.equals(label)) {
                return label;
            }
        }
        return null;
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
}
