/*
 * Name constraints (permitted and excluded subtrees) applied to one name of the certificate
 * accessors' [type, value] form. Directory names, DNS names and e-mail addresses are
 * constrained; other forms, and names given as DER, pass. A certificate without DNS names in
 * its alternative names is held to the DNS constraints by its subject's common name when that
 * is a host name, so that the common name cannot carry a host past them.
 */
package norq.security.x509;

import java.io.IOException;
import java.security.cert.CertificateParsingException;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Collection;
import java.util.List;
import java.util.Locale;
import javax.security.auth.x500.X500Principal;
import norq.security.der.DerReader;
import norq.security.der.DerValue;

public final class NameTrees {
    private NameTrees() {
    }

    /** The names constraints apply to: subject, alternative names, and the common name as a host. */
    public static List<List<?>> namesOf(X509Certificate cert) throws IOException, CertificateParsingException {
        List<List<?>> names = new ArrayList<List<?>>();
        byte[] subject = cert.getSubjectX500Principal().getEncoded();
        X500Name dn = X500Name.parse(new DerValue(subject));
        if (!dn.isEmpty()) {
            names.add(pair(4, cert.getSubjectX500Principal().getName()));
        }
        boolean dns = false;
        Collection<List<?>> alt = cert.getSubjectAlternativeNames();
        if (alt != null) {
            for (List<?> n : alt) {
                dns |= ((Integer) n.get(0)).intValue() == 2;
                names.add(n);
            }
        }
        String cn = dn.getAttribute("2.5.4.3");
        if (!dns && cn != null && isHostName(cn)) {
            names.add(pair(2, cn));
        }
        return names;
    }

    private static List<?> pair(int type, String value) {
        ArrayList<Object> p = new ArrayList<Object>(2);
        p.add(Integer.valueOf(type));
        p.add(value);
        return p;
    }

    /** Letters, digits and hyphens in dot-separated labels, none empty or with a hyphen at an end. */
    static boolean isHostName(String s) {
        if (s.length() == 0 || s.length() > 253) {
            return false;
        }
        String[] labels = s.split("\\.", -1);
        for (String l : labels) {
            if (l.length() == 0 || l.length() > 63 || l.charAt(0) == '-' || l.charAt(l.length() - 1) == '-') {
                return false;
            }
            for (int i = 0; i < l.length(); i++) {
                char c = l.charAt(i);
                if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9') && c != '-') {
                    return false;
                }
            }
        }
        return true;
    }

    /** Whether the NameConstraints encoding allows the name; IOException when it is malformed. */
    public static boolean permits(byte[] nameConstraints, List<?> name) throws IOException {
        int type = ((Integer) name.get(0)).intValue();
        Object value = name.get(1);
        if (!(value instanceof String) || (type != 1 && type != 2 && type != 4)) {
            return true;
        }
        String s = (String) value;
        boolean permittedOfType = false;
        boolean inPermitted = false;
        DerValue nc = new DerValue(nameConstraints);
        nc.expect(DerValue.TAG_SEQUENCE);
        DerReader in = nc.contents();
        while (in.hasMore()) {
            DerValue subtrees = in.read();
            boolean excluded = subtrees.isContext(1);
            if (!excluded && !subtrees.isContext(0)) {
                throw new IOException("Bad NameConstraints");
            }
            DerReader trees = subtrees.contents();
            while (trees.hasMore()) {
                DerValue base = trees.read().contents().read();
                if (base.getTagClass() != DerValue.CLASS_CONTEXT || base.getTagNumber() != type) {
                    continue;
                }
                boolean within = within(type, s, base);
                if (excluded && within) {
                    return false;
                }
                if (!excluded) {
                    permittedOfType = true;
                    inPermitted |= within;
                }
            }
        }
        return !permittedOfType || inPermitted;
    }

    private static boolean within(int type, String name, DerValue base) throws IOException {
        if (type == 4) {
            String b = new X500Principal(base.getExplicit().getEncoded()).getName(X500Principal.CANONICAL);
            String n;
            try {
                n = new X500Principal(name).getName(X500Principal.CANONICAL);
            } catch (IllegalArgumentException e) {
                return false;
            }
            return b.length() == 0 || n.equals(b) || n.endsWith("," + b);
        }
        String b = base.withTag(DerValue.TAG_IA5_STRING).getString().toLowerCase(Locale.ENGLISH);
        String n = name.toLowerCase(Locale.ENGLISH);
        if (type == 2) {
            return b.length() == 0 || n.equals(b) || n.endsWith(b.startsWith(".") ? b : "." + b);
        }
        if (b.indexOf('@') >= 0) {
            return n.equals(b);
        }
        String host = n.substring(n.indexOf('@') + 1);
        return b.startsWith(".") ? host.endsWith(b) : host.equals(b);
    }
}
