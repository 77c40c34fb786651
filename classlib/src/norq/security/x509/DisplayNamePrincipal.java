/*
 * The Principal that X509Certificate.getIssuerDN/getSubjectDN return: the name in its display
 * form ("CN=Duke, OU=JavaSoft, EMAILADDRESS=..."), equal when the distinguished names are.
 */
package norq.security.x509;

import java.security.Principal;
import javax.security.auth.x500.X500Principal;

final class DisplayNamePrincipal implements Principal {
    private final X500Principal name;

    DisplayNamePrincipal(X500Principal name) {
        this.name = name;
    }

    public String getName() {
        return name.toString();
    }

    public String toString() {
        return name.toString();
    }

    public boolean equals(Object o) {
        return o instanceof DisplayNamePrincipal && name.equals(((DisplayNamePrincipal) o).name);
    }

    public int hashCode() {
        return name.hashCode();
    }
}
