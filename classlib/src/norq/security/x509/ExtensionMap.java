/*
 * The Extensions of a CRL or CRL entry: OID to criticality and extnValue content, in the
 * order of the encoding. A duplicate OID is an error, as for certificates.
 */
package norq.security.x509;

import java.io.IOException;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.Map;
import java.util.Set;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;

final class ExtensionMap {
    private final LinkedHashMap<String, TbsCertificate.Extension> map =
            new LinkedHashMap<String, TbsCertificate.Extension>();

    /** Reads an Extensions SEQUENCE. */
    ExtensionMap(DerValue list) throws IOException {
        for (DerValue e : list.getSequence()) {
            e.expect(DerValue.TAG_SEQUENCE);
            DerReader in = e.contents();
            String oid = in.read().getOID().toString();
            boolean critical = false;
            if (in.peekTag() == DerValue.TAG_BOOLEAN) {
                critical = in.read().getBoolean();
            }
            byte[] value = in.read().getOctetString();
            in.expectEnd();
            if (map.containsKey(oid)) {
                throw new IOException("Duplicate extension " + oid);
            }
            map.put(oid, new TbsCertificate.Extension(critical, value));
        }
    }

    /** The extnValue content, or null. */
    byte[] content(String oid) {
        TbsCertificate.Extension e = map.get(oid);
        return e == null ? null : e.value;
    }

    int size() {
        return map.size();
    }

    Set<String> oids(boolean critical) {
        LinkedHashSet<String> set = new LinkedHashSet<String>();
        for (Map.Entry<String, TbsCertificate.Extension> e : map.entrySet()) {
            if (e.getValue().critical == critical) {
                set.add(e.getKey());
            }
        }
        return Collections.unmodifiableSet(set);
    }

    /** Whether a critical extension is outside the given list of understood OIDs. */
    boolean hasCriticalOutside(String[] understood) {
        for (Map.Entry<String, TbsCertificate.Extension> e : map.entrySet()) {
            if (!e.getValue().critical) {
                continue;
            }
            boolean known = false;
            for (String s : understood) {
                known |= s.equals(e.getKey());
            }
            if (!known) {
                return true;
            }
        }
        return false;
    }

    byte[] wrapped(String oid) {
        byte[] v = oid == null ? null : content(oid);
        return v == null ? null : new DerWriter().putOctetString(v).toByteArray();
    }

    Set<Map.Entry<String, TbsCertificate.Extension>> entries() {
        return map.entrySet();
    }
}
