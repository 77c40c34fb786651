/*
 * GeneralNames as the certificate accessors return them: a list of [Integer type, value]
 * pairs, the value a String for e-mail, DNS, directory (RFC 2253), URI, IP address and
 * registered ID, and the DER encoding of the name for the other types.
 */
package norq.security.x509;

import java.io.IOException;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.List;
import javax.security.auth.x500.X500Principal;
import norq.security.der.DerValue;

final class GeneralNames {
    private GeneralNames() {
    }

    static List<List<?>> parse(byte[] extnValue) throws IOException {
        ArrayList<List<?>> names = new ArrayList<List<?>>();
        for (DerValue n : new DerValue(extnValue).getSequence()) {
            if (n.getTagClass() != DerValue.CLASS_CONTEXT) {
                throw new IOException("Bad GeneralName tag 0x" + Integer.toHexString(n.getTag()));
            }
            int type = n.getTagNumber();
            Object value;
            switch (type) {
            case 1: case 2: case 6:
                value = n.withTag(DerValue.TAG_IA5_STRING).getString();
                break;
            case 4: {
                DerValue name = n.getExplicit();
                X500Name.parse(name);
                value = new X500Principal(name.getEncoded()).getName();
                break;
            }
            case 7:
                value = ipAddress(n.getContent());
                break;
            case 8:
                value = n.withTag(DerValue.TAG_OID).getOID().toString();
                break;
            case 0: case 3: case 5:
                value = n.getEncoded();
                break;
            default:
                throw new IOException("Unknown GeneralName type " + type);
            }
            ArrayList<Object> pair = new ArrayList<Object>(2);
            pair.add(Integer.valueOf(type));
            pair.add(value);
            names.add(pair);
        }
        return names;
    }

    private static String ipAddress(byte[] a) throws IOException {
        StringBuilder b = new StringBuilder();
        if (a.length == 4) {
            for (int i = 0; i < 4; i++) {
                if (i > 0) {
                    b.append('.');
                }
                b.append(a[i] & 0xff);
            }
        } else if (a.length == 16) {
            for (int i = 0; i < 16; i += 2) {
                if (i > 0) {
                    b.append(':');
                }
                b.append(Integer.toHexString(((a[i] & 0xff) << 8) | (a[i + 1] & 0xff)));
            }
        } else {
            throw new IOException("Bad IP address length " + a.length);
        }
        return b.toString();
    }

    /** A fresh unmodifiable copy (byte arrays cloned), or null. */
    static Collection<List<?>> copy(List<List<?>> names) {
        if (names == null) {
            return null;
        }
        ArrayList<List<?>> out = new ArrayList<List<?>>();
        for (List<?> n : names) {
            ArrayList<Object> pair = new ArrayList<Object>(2);
            pair.add(n.get(0));
            Object v = n.get(1);
            pair.add(v instanceof byte[] ? ((byte[]) v).clone() : v);
            out.add(Collections.unmodifiableList(pair));
        }
        return Collections.unmodifiableCollection(out);
    }
}
