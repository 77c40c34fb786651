/*
 * Where code came from (a URL) and the certificates or code signers it was signed with. The
 * serial form writes the certificates after the location (count, then type, length and encoding
 * of each) and the code signers last when the source was made from them. implies follows the
 * URL rules of policy files: "/-" at the end of a path covers everything below it, "/*" the
 * files of that directory, and a missing part (host, port, reference) matches any.
 */
package java.security;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.OptionalDataException;
import java.net.URL;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.security.cert.CertificateFactory;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public class CodeSource implements java.io.Serializable {
    private static final long serialVersionUID = 4977541819976013951L;

    private final URL location; // null: any location
    private transient Certificate[] certs; // null: unsigned
    private transient CodeSigner[] signers; // null unless made from code signers

    public CodeSource(URL url, Certificate[] certs) {
        this.location = url;
        this.certs = certs == null ? null : (Certificate[]) certs.clone();
    }

    public CodeSource(URL url, CodeSigner[] signers) {
        this.location = url;
        if (signers != null) {
            this.signers = (CodeSigner[]) signers.clone();
            this.certs = certificatesOf(signers);
        }
    }

    private static Certificate[] certificatesOf(CodeSigner[] signers) {
        List<Certificate> all = new ArrayList<Certificate>();
        for (int i = 0; i < signers.length; i++) {
            all.addAll(signers[i].getSignerCertPath().getCertificates());
        }
        return all.toArray(new Certificate[all.size()]);
    }

    public final URL getLocation() {
        return location;
    }

    public final Certificate[] getCertificates() {
        return certs == null ? null : (Certificate[]) certs.clone();
    }

    /**
     * The signers, or for a source made from certificates one signer per X.509 chain in them
     * (a chain goes on while each certificate's issuer is the next one's subject); null when
     * there are none.
     */
    public final CodeSigner[] getCodeSigners() {
        if (signers != null) {
            return (CodeSigner[]) signers.clone();
        }
        if (certs == null) {
            return null;
        }
        try {
            CertificateFactory factory = CertificateFactory.getInstance("X.509");
            List<CodeSigner> made = new ArrayList<CodeSigner>();
            int i = 0;
            while (i < certs.length) {
                if (!(certs[i] instanceof X509Certificate)) {
                    i++;
                    continue;
                }
                List<Certificate> chain = new ArrayList<Certificate>();
                chain.add(certs[i]);
                int next = i + 1;
                while (next < certs.length && certs[next] instanceof X509Certificate
                        && ((X509Certificate) certs[next - 1]).getIssuerX500Principal()
                                .equals(((X509Certificate) certs[next]).getSubjectX500Principal())) {
                    chain.add(certs[next]);
                    next++;
                }
                made.add(new CodeSigner(factory.generateCertPath(chain), null));
                i = next;
            }
            return made.isEmpty() ? null : made.toArray(new CodeSigner[made.size()]);
        } catch (CertificateException e) {
            return null;
        }
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof CodeSource)) {
            return false;
        }
        CodeSource other = (CodeSource) obj;
        if (location == null ? other.location != null : !location.equals(other.location)) {
            return false;
        }
        if (signers != null || other.signers != null) {
            // A source made from code signers equals only another made from the same signers.
            return signers != null && other.signers != null && sameElements(signers, other.signers);
        }
        return sameElements(certs, other.certs);
    }

    /** Whether two arrays, either null, hold the same elements in any order. */
    static boolean sameElements(Object[] a, Object[] b) {
        if (a == null || b == null) {
            return a == b;
        }
        return containsAll(a, b) && containsAll(b, a);
    }

    private static boolean containsAll(Object[] all, Object[] some) {
        for (int i = 0; i < some.length; i++) {
            boolean found = false;
            for (int j = 0; j < all.length && !found; j++) {
                found = some[i].equals(all[j]);
            }
            if (!found) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        return location == null ? 0 : location.hashCode();
    }

    /** Whether code from codesource is covered by this source: its signers and its location. */
    public boolean implies(CodeSource codesource) {
        if (codesource == null) {
            return false;
        }
        if (certs != null && certs.length > 0
                && (codesource.certs == null || !containsAll(codesource.certs, certs))) {
            return false;
        }
        return impliesLocation(codesource.location);
    }

    private boolean impliesLocation(URL other) {
        if (location == null) {
            return true;
        }
        if (other == null) {
            return false;
        }
        if (location.equals(other)) {
            return true;
        }
        if (!location.getProtocol().equalsIgnoreCase(other.getProtocol())) {
            return false;
        }
        String host = location.getHost();
        if (host != null && host.length() > 0 && !impliesHost(host, other.getHost())) {
            return false;
        }
        if (location.getPort() != -1 && location.getPort() != other.getPort()) {
            return false;
        }
        String path = location.getFile();
        String otherPath = other.getFile();
        if (path.endsWith("/-")) {
            if (!otherPath.startsWith(path.substring(0, path.length() - 1))) {
                return false;
            }
        } else if (path.endsWith("/*")) {
            String directory = path.substring(0, path.length() - 1);
            if (!otherPath.startsWith(directory) || otherPath.indexOf('/', directory.length()) >= 0) {
                return false;
            }
        } else if (!otherPath.equals(path) && !(!path.endsWith("/") && otherPath.equals(path + "/"))) {
            return false;
        }
        String ref = location.getRef();
        return ref == null || ref.equals(other.getRef());
    }

    private static boolean impliesHost(String host, String otherHost) {
        if (otherHost == null) {
            return false;
        }
        if (host.equals("*")) {
            return true;
        }
        if (host.startsWith("*.")) {
            return otherHost.toLowerCase().endsWith(host.substring(1).toLowerCase());
        }
        return host.equalsIgnoreCase(otherHost);
    }

    public String toString() {
        StringBuilder text = new StringBuilder("(").append(location);
        if (certs != null && certs.length > 0) {
            for (int i = 0; i < certs.length; i++) {
                text.append(' ').append(certs[i]);
            }
        } else {
            text.append(" <no signer certificates>");
        }
        return text.append(')').toString();
    }

    /**
     * The serial form of a certificate array, shared with UnresolvedPermission: a count, then
     * each certificate as its type (writeUTF), the length of its encoding and the encoding.
     */
    static void writeCertificates(ObjectOutputStream out, Certificate[] certs) throws IOException {
        out.writeInt(certs == null ? 0 : certs.length);
        for (int i = 0; certs != null && i < certs.length; i++) {
            try {
                byte[] encoded = certs[i].getEncoded();
                out.writeUTF(certs[i].getType());
                out.writeInt(encoded.length);
                out.write(encoded);
            } catch (java.security.cert.CertificateEncodingException e) {
                throw new IOException(e.getMessage());
            }
        }
    }

    /** The certificates writeCertificates wrote, null for none. */
    static Certificate[] readCertificates(ObjectInputStream in) throws IOException {
        int count = in.readInt();
        if (count < 0) {
            throw new InvalidObjectException("negative certificate count");
        }
        if (count == 0) {
            return null;
        }
        // Grown as certificates arrive: the count and lengths come from the stream.
        List<Certificate> read = new ArrayList<Certificate>();
        Map<String, CertificateFactory> factories = new HashMap<String, CertificateFactory>();
        for (int i = 0; i < count; i++) {
            String type = in.readUTF();
            int length = in.readInt();
            if (length < 0) {
                throw new InvalidObjectException("negative certificate length");
            }
            ByteArrayOutputStream encoded = new ByteArrayOutputStream(Math.min(length, 8192));
            byte[] buffer = new byte[Math.min(length, 8192)];
            for (int left = length; left > 0;) {
                int n = Math.min(left, buffer.length);
                in.readFully(buffer, 0, n);
                encoded.write(buffer, 0, n);
                left -= n;
            }
            try {
                CertificateFactory factory = factories.get(type);
                if (factory == null) {
                    factory = CertificateFactory.getInstance(type);
                    factories.put(type, factory);
                }
                read.add(factory.generateCertificate(new ByteArrayInputStream(encoded.toByteArray())));
            } catch (CertificateException e) {
                throw new IOException(e.getMessage());
            }
        }
        return read.toArray(new Certificate[read.size()]);
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        if (certs == null || signers != null) {
            // a source made from signers writes only the signers, its certificates come from them
            out.writeInt(0);
        } else {
            writeCertificates(out, certs);
        }
        if (signers != null && signers.length > 0) {
            out.writeObject(signers);
        }
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        certs = readCertificates(in);
        try {
            Object value = in.readObject();
            if (!(value instanceof CodeSigner[])) {
                throw new InvalidObjectException("code signers expected");
            }
            signers = (CodeSigner[]) ((CodeSigner[]) value).clone();
            for (int i = 0; i < signers.length; i++) {
                if (signers[i] == null) {
                    throw new InvalidObjectException("null code signer");
                }
            }
            certs = certificatesOf(signers);
        } catch (OptionalDataException e) {
            if (!e.eof) {
                throw e;
            }
        }
    }
}
