/*
 * An AlgorithmIdentifier (OID and optional parameters) and the table that maps algorithm
 * OIDs to the standard names. Unknown OIDs are kept and named by their dotted form.
 */
package norq.security.der;

import java.io.IOException;
import java.security.NoSuchAlgorithmException;
import java.util.HashMap;

public final class AlgorithmId {
    public static final ObjectIdentifier RSA = ObjectIdentifier.of("1.2.840.113549.1.1.1");
    public static final ObjectIdentifier DSA = ObjectIdentifier.of("1.2.840.10040.4.1");
    public static final ObjectIdentifier EC = ObjectIdentifier.of("1.2.840.10045.2.1");
    public static final ObjectIdentifier MD2 = ObjectIdentifier.of("1.2.840.113549.2.2");
    public static final ObjectIdentifier MD5 = ObjectIdentifier.of("1.2.840.113549.2.5");
    public static final ObjectIdentifier SHA1 = ObjectIdentifier.of("1.3.14.3.2.26");
    public static final ObjectIdentifier SHA224 = ObjectIdentifier.of("2.16.840.1.101.3.4.2.4");
    public static final ObjectIdentifier SHA256 = ObjectIdentifier.of("2.16.840.1.101.3.4.2.1");
    public static final ObjectIdentifier SHA384 = ObjectIdentifier.of("2.16.840.1.101.3.4.2.2");
    public static final ObjectIdentifier SHA512 = ObjectIdentifier.of("2.16.840.1.101.3.4.2.3");
    public static final ObjectIdentifier SHA1_WITH_DSA = ObjectIdentifier.of("1.2.840.10040.4.3");

    // name, OID, whether the DER form carries NULL parameters, aliases
    private static final String[][] TABLE = {
        {"RSA", "1.2.840.113549.1.1.1", "null"},
        {"DSA", "1.2.840.10040.4.1", "", "DSS"},
        {"EC", "1.2.840.10045.2.1", ""},
        {"DH", "1.2.840.113549.1.3.1", "", "DiffieHellman"},
        {"MD2", "1.2.840.113549.2.2", "null"},
        {"MD5", "1.2.840.113549.2.5", "null"},
        {"SHA-1", "1.3.14.3.2.26", "null", "SHA", "SHA1"},
        {"SHA-224", "2.16.840.1.101.3.4.2.4", "null", "SHA224"},
        {"SHA-256", "2.16.840.1.101.3.4.2.1", "null", "SHA256"},
        {"SHA-384", "2.16.840.1.101.3.4.2.2", "null", "SHA384"},
        {"SHA-512", "2.16.840.1.101.3.4.2.3", "null", "SHA512"},
        {"MD2withRSA", "1.2.840.113549.1.1.2", "null", "MD2/RSA"},
        {"MD5withRSA", "1.2.840.113549.1.1.4", "null", "MD5/RSA"},
        {"SHA1withRSA", "1.2.840.113549.1.1.5", "null", "SHA1/RSA", "SHA-1/RSA", "SHA-1withRSA", "SHAwithRSA"},
        {"SHA224withRSA", "1.2.840.113549.1.1.14", "null"},
        {"SHA256withRSA", "1.2.840.113549.1.1.11", "null"},
        {"SHA384withRSA", "1.2.840.113549.1.1.12", "null"},
        {"SHA512withRSA", "1.2.840.113549.1.1.13", "null"},
        {"SHA1withDSA", "1.2.840.10040.4.3", "", "SHA1/DSA", "SHA/DSA", "SHA-1/DSA", "SHAwithDSA", "DSAWithSHA1"},
        {"SHA224withDSA", "2.16.840.1.101.3.4.3.1", ""},
        {"SHA256withDSA", "2.16.840.1.101.3.4.3.2", ""},
        {"SHA1withECDSA", "1.2.840.10045.4.1", "", "ECDSA"},
        {"SHA224withECDSA", "1.2.840.10045.4.3.1", ""},
        {"SHA256withECDSA", "1.2.840.10045.4.3.2", ""},
        {"SHA384withECDSA", "1.2.840.10045.4.3.3", ""},
        {"SHA512withECDSA", "1.2.840.10045.4.3.4", ""},
        {"HmacMD5", "1.3.6.1.5.5.8.1.1", ""},
        {"HmacSHA1", "1.2.840.113549.2.7", ""},
        {"HmacSHA256", "1.2.840.113549.2.9", ""},
        {"HmacSHA384", "1.2.840.113549.2.10", ""},
        {"HmacSHA512", "1.2.840.113549.2.11", ""},
        {"PBEWithMD5AndDES", "1.2.840.113549.1.5.3", ""},
        {"PBEWithSHA1AndDES", "1.2.840.113549.1.5.10", ""},
        {"PBES2", "1.2.840.113549.1.5.13", ""},
        {"PBEWithSHA1AndRC4_128", "1.2.840.113549.1.12.1.1", ""},
        {"PBEWithSHA1AndRC4_40", "1.2.840.113549.1.12.1.2", ""},
        {"PBEWithSHA1AndDESede", "1.2.840.113549.1.12.1.3", ""},
        {"PBEWithSHA1AndRC2_128", "1.2.840.113549.1.12.1.5", ""},
        {"PBEWithSHA1AndRC2_40", "1.2.840.113549.1.12.1.6", ""},
    };

    private static final HashMap<ObjectIdentifier, String[]> BY_OID = new HashMap<ObjectIdentifier, String[]>();
    private static final HashMap<String, String[]> BY_NAME = new HashMap<String, String[]>();

    static {
        for (String[] row : TABLE) {
            BY_OID.put(ObjectIdentifier.of(row[1]), row);
            BY_NAME.put(key(row[1]), row);
            if (!BY_NAME.containsKey(key(row[0]))) {
                BY_NAME.put(key(row[0]), row);
            }
            for (int i = 3; i < row.length; i++) {
                if (!BY_NAME.containsKey(key(row[i]))) {
                    BY_NAME.put(key(row[i]), row);
                }
            }
        }
    }

    private static String key(String name) {
        String k = name.toUpperCase();
        if (k.startsWith("OID.")) {
            k = k.substring(4);
        }
        return k;
    }

    private final ObjectIdentifier oid;
    private final byte[] params;     // encoded parameters element, or null when absent

    public AlgorithmId(ObjectIdentifier oid, byte[] encodedParams) {
        this.oid = oid;
        this.params = encodedParams == null ? null : encodedParams.clone();
    }

    /** The identifier in its usual DER form: NULL parameters for the RSA family and digests. */
    public AlgorithmId(ObjectIdentifier oid) {
        this(oid, nullParams(oid) ? new byte[] {DerValue.TAG_NULL, 0} : null);
    }

    private static boolean nullParams(ObjectIdentifier oid) {
        String[] row = BY_OID.get(oid);
        return row != null && row[2].equals("null");
    }

    /** By standard name, alias, or dotted OID ("OID." prefix allowed). */
    public static AlgorithmId get(String name) throws NoSuchAlgorithmException {
        ObjectIdentifier oid = oidOf(name);
        if (oid == null) {
            throw new NoSuchAlgorithmException("unrecognized algorithm name: " + name);
        }
        return new AlgorithmId(oid);
    }

    /** The OID of a name, alias or dotted form; null when unknown. */
    public static ObjectIdentifier oidOf(String name) {
        if (name == null) {
            return null;
        }
        String[] row = BY_NAME.get(key(name));
        if (row != null) {
            return ObjectIdentifier.of(row[1]);
        }
        String k = key(name);
        if (k.length() > 0 && k.charAt(0) >= '0' && k.charAt(0) <= '2') {
            try {
                return new ObjectIdentifier(k);
            } catch (IOException e) {
                return null;
            }
        }
        return null;
    }

    /** The standard name of an OID, or its dotted form when unknown. */
    public static String nameOf(ObjectIdentifier oid) {
        String[] row = BY_OID.get(oid);
        return row != null ? row[0] : oid.toString();
    }

    /** The standard spelling of a name or alias, or null when unknown. */
    public static String standardName(String name) {
        String[] row = BY_NAME.get(key(name));
        return row != null ? row[0] : null;
    }

    public static AlgorithmId parse(DerValue v) throws IOException {
        v.expect(DerValue.TAG_SEQUENCE);
        DerReader in = v.contents();
        ObjectIdentifier oid = in.read().getOID();
        byte[] params = null;
        if (in.hasMore()) {
            params = in.read().getEncoded();
        }
        in.expectEnd();
        return new AlgorithmId(oid, params);
    }

    public ObjectIdentifier getOID() {
        return oid;
    }

    public String getName() {
        return nameOf(oid);
    }

    /** The encoded parameters element (a copy), or null when absent. */
    public byte[] getEncodedParams() {
        return params == null ? null : params.clone();
    }

    /** The encoded parameters, or null when absent or an encoded NULL. */
    public byte[] getParamsUnlessNull() {
        return params == null || (params.length == 2 && params[0] == DerValue.TAG_NULL && params[1] == 0) ? null
                : params.clone();
    }

    public void encode(DerWriter out) {
        DerWriter seq = new DerWriter();
        seq.putOID(oid);
        if (params != null) {
            seq.putRaw(params);
        }
        out.putSequence(seq);
    }

    public byte[] getEncoded() {
        DerWriter w = new DerWriter();
        encode(w);
        return w.toByteArray();
    }

    public boolean equals(Object o) {
        if (!(o instanceof AlgorithmId)) {
            return false;
        }
        AlgorithmId a = (AlgorithmId) o;
        return oid.equals(a.oid) && java.util.Arrays.equals(params, a.params);
    }

    public int hashCode() {
        return oid.hashCode() * 31 + java.util.Arrays.hashCode(params);
    }

    public String toString() {
        return getName();
    }
}
