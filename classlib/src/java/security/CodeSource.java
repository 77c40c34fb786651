/*
 * Where code came from (a URL) and the certificates it was signed with. implies follows the
 * URL rules of policy files: "/-" at the end of a path covers everything below it, "/*" the
 * files of that directory, and a missing part (host, port, reference) matches any.
 */
package java.security;

import java.net.URL;
import java.security.cert.Certificate;

public class CodeSource implements java.io.Serializable {
    private static final long serialVersionUID = 4977541819976013951L;

    private final URL location; // null: any location
    private final transient Certificate[] certs; // null: unsigned

    public CodeSource(URL url, Certificate[] certs) {
        this.location = url;
        this.certs = certs == null ? null : (Certificate[]) certs.clone();
    }

    public final URL getLocation() {
        return location;
    }

    public final Certificate[] getCertificates() {
        return certs == null ? null : (Certificate[]) certs.clone();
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
        return sameCertificates(other);
    }

    private boolean sameCertificates(CodeSource other) {
        if (certs == null || other.certs == null) {
            return certs == other.certs;
        }
        return containsAll(certs, other.certs) && containsAll(other.certs, certs);
    }

    private static boolean containsAll(Certificate[] all, Certificate[] some) {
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
}
