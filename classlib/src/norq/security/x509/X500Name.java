/*
 * A distinguished name: RDNs in string order (most specific first, the reverse of DER order),
 * each a list of attribute type/value pairs whose values stay DER elements. Parses the
 * RFC 2253/1779 string forms and DER, and prints the RFC 2253, RFC 1779, canonical and
 * display forms. A name read from DER keeps its original encoding.
 */
package norq.security.x509;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Locale;
import java.util.Map;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;
import norq.security.der.ObjectIdentifier;

public final class X500Name {
    /** One attribute type and value. */
    static final class Ava {
        final ObjectIdentifier oid;
        final DerValue value;

        Ava(ObjectIdentifier oid, DerValue value) {
            this.oid = oid;
            this.value = value;
        }
    }

    public static final int RFC2253 = 0;
    public static final int RFC1779 = 1;
    public static final int DISPLAY = 2;

    private static final String DC = "0.9.2342.19200300.100.1.25";
    private static final String EMAIL = "1.2.840.113549.1.9.1";

    // keyword, OID, and in which forms it is printed as a keyword: "2" RFC 2253 (and canonical,
    // lower case), "1" RFC 1779, "d" display; parse-only aliases print nowhere
    private static final String[][] KEYWORDS = {
        {"CN", "2.5.4.3", "21d"},
        {"C", "2.5.4.6", "21d"},
        {"L", "2.5.4.7", "21d"},
        {"ST", "2.5.4.8", "21d"},
        {"O", "2.5.4.10", "21d"},
        {"OU", "2.5.4.11", "21d"},
        {"STREET", "2.5.4.9", "21d"},
        {"DC", DC, "2d"},
        {"UID", "0.9.2342.19200300.100.1.1", "2d"},
        {"T", "2.5.4.12", "d"},
        {"SERIALNUMBER", "2.5.4.5", "d"},
        {"DNQ", "2.5.4.46", "d"},
        {"DNQUALIFIER", "2.5.4.46", ""},
        {"SURNAME", "2.5.4.4", "d"},
        {"GIVENNAME", "2.5.4.42", "d"},
        {"INITIALS", "2.5.4.43", "d"},
        {"GENERATION", "2.5.4.44", "d"},
        {"EMAILADDRESS", EMAIL, "d"},
        {"EMAIL", EMAIL, ""},
        {"IP", "1.3.6.1.4.1.42.2.11.2.1", "d"},
    };

    private final Ava[][] rdns;       // string order
    private final byte[] encoded;
    private String canonical;         // built on first use

    private X500Name(Ava[][] rdns, byte[] encoded) {
        this.rdns = rdns;
        this.encoded = encoded;
    }

    // ---------------------------------------------------------------- DER

    /** Parses a Name element; IOException for anything malformed. */
    public static X500Name parse(DerValue v) throws IOException {
        DerValue[] sets = v.getSequence();
        Ava[][] rdns = new Ava[sets.length][];
        for (int i = 0; i < sets.length; i++) {
            DerValue[] pairs = sets[i].getSet();
            if (pairs.length == 0) {
                throw new IOException("Empty RDN in a distinguished name");
            }
            Ava[] rdn = new Ava[pairs.length];
            for (int k = 0; k < pairs.length; k++) {
                DerReader in = pairs[k].contents();
                pairs[k].expect(DerValue.TAG_SEQUENCE);
                ObjectIdentifier oid = in.read().getOID();
                DerValue value = in.read();
                in.expectEnd();
                if (value.isString()) {
                    value.getString();      // malformed strings fail here, not when printed
                }
                rdn[k] = new Ava(oid, value);
            }
            rdns[sets.length - 1 - i] = rdn;
        }
        return new X500Name(rdns, v.getEncoded());
    }

    public byte[] getEncoded() {
        return encoded.clone();
    }

    private static byte[] encode(Ava[][] rdns) {
        DerWriter seq = new DerWriter();
        for (int i = rdns.length - 1; i >= 0; i--) {
            byte[][] pairs = new byte[rdns[i].length][];
            for (int k = 0; k < pairs.length; k++) {
                DerWriter pair = new DerWriter().putOID(rdns[i][k].oid).putRaw(rdns[i][k].value.getEncoded());
                pairs[k] = new DerWriter().putSequence(pair).toByteArray();
            }
            seq.putSetOf(pairs);
        }
        return new DerWriter().putSequence(seq).toByteArray();
    }

    // ---------------------------------------------------------------- parsing strings

    /**
     * Parses an RFC 2253 or RFC 1779 string; keywordMap (keyword to dotted OID) adds or
     * overrides keywords. IllegalArgumentException "improperly specified input name: ..."
     */
    public static X500Name parse(String name, Map<String, String> keywordMap) {
        try {
            Ava[][] rdns = new Parser(name, keywordMap).parseName();
            return new X500Name(rdns, encode(rdns));
        } catch (IOException e) {
            throw new IllegalArgumentException("improperly specified input name: " + name);
        } catch (RuntimeException e) {
            throw new IllegalArgumentException("improperly specified input name: " + name);
        }
    }

    private static final class Parser {
        private final String s;
        private final Map<String, String> keywordMap;
        private int pos;

        Parser(String s, Map<String, String> keywordMap) {
            this.s = s;
            this.keywordMap = keywordMap;
        }

        Ava[][] parseName() throws IOException {
            ArrayList<Ava[]> rdns = new ArrayList<Ava[]>();
            if (s.trim().length() == 0) {
                return new Ava[0][];
            }
            ArrayList<Ava> rdn = new ArrayList<Ava>();
            while (true) {
                rdn.add(parseAva());
                if (pos == s.length()) {
                    rdns.add(rdn.toArray(new Ava[rdn.size()]));
                    break;
                }
                char sep = s.charAt(pos++);
                if (sep != '+') {
                    rdns.add(rdn.toArray(new Ava[rdn.size()]));
                    rdn = new ArrayList<Ava>();
                }
            }
            return rdns.toArray(new Ava[rdns.size()][]);
        }

        private void skipSpaces() {
            while (pos < s.length() && s.charAt(pos) == ' ') {
                pos++;
            }
        }

        private Ava parseAva() throws IOException {
            int eq = s.indexOf('=', pos);
            if (eq < 0) {
                throw new IOException("no =");
            }
            ObjectIdentifier oid = keywordOid(s.substring(pos, eq).trim());
            pos = eq + 1;
            skipSpaces();
            DerValue value;
            if (pos < s.length() && s.charAt(pos) == '#') {
                value = hexValue();
            } else {
                String text = pos < s.length() && s.charAt(pos) == '"' ? quotedValue() : plainValue();
                value = stringValue(oid, text);
            }
            if (pos < s.length() && ",;+".indexOf(s.charAt(pos)) < 0) {
                throw new IOException("junk after value");
            }
            return new Ava(oid, value);
        }

        private ObjectIdentifier keywordOid(String key) throws IOException {
            if (key.length() == 0) {
                throw new IOException("empty keyword");
            }
            if (keywordMap != null) {
                for (Map.Entry<String, String> e : keywordMap.entrySet()) {
                    if (e.getKey().equalsIgnoreCase(key)) {
                        return new ObjectIdentifier(e.getValue());
                    }
                }
            }
            for (String[] k : KEYWORDS) {
                if (k[0].equalsIgnoreCase(key)) {
                    return ObjectIdentifier.of(k[1]);
                }
            }
            String dotted = key;
            if (dotted.regionMatches(true, 0, "OID.", 0, 4)) {
                dotted = dotted.substring(4);
            }
            if (dotted.length() == 0 || dotted.charAt(0) < '0' || dotted.charAt(0) > '9') {
                throw new IOException("unknown keyword");
            }
            // leading zeros of the arcs are accepted
            StringBuilder b = new StringBuilder();
            for (String arc : dotted.split("\\.", -1)) {
                int k = 0;
                while (k < arc.length() - 1 && arc.charAt(k) == '0') {
                    k++;
                }
                if (b.length() > 0) {
                    b.append('.');
                }
                b.append(arc.substring(k));
            }
            return new ObjectIdentifier(b.toString());
        }

        private DerValue hexValue() throws IOException {
            int start = ++pos;
            while (pos < s.length() && ",;+ ".indexOf(s.charAt(pos)) < 0) {
                pos++;
            }
            String hex = s.substring(start, pos);
            skipSpaces();
            if (hex.length() == 0 || hex.length() % 2 != 0) {
                throw new IOException("bad hex value");
            }
            byte[] b = new byte[hex.length() / 2];
            for (int i = 0; i < b.length; i++) {
                int hi = Character.digit(hex.charAt(2 * i), 16);
                int lo = Character.digit(hex.charAt(2 * i + 1), 16);
                if (hi < 0 || lo < 0) {
                    throw new IOException("bad hex value");
                }
                b[i] = (byte) (hi << 4 | lo);
            }
            DerValue v = new DerValue(b);
            if (v.isString()) {
                v.getString();
            }
            return v;
        }

        private String quotedValue() throws IOException {
            pos++;
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            while (true) {
                if (pos >= s.length()) {
                    throw new IOException("unterminated quote");
                }
                char c = s.charAt(pos);
                if (c == '"') {
                    pos++;
                    break;
                }
                if (c == '\\') {
                    escape(bytes);
                } else {
                    appendUtf8(bytes, c);
                    pos++;
                }
            }
            skipSpaces();
            return decode(bytes).trim();
        }

        private String plainValue() throws IOException {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            int keep = 0;       // bytes up to the last character that is not an unescaped space
            while (pos < s.length()) {
                char c = s.charAt(pos);
                if (c == ',' || c == ';' || c == '+') {
                    break;
                }
                if (c == '"') {
                    throw new IOException("quote inside a value");
                }
                if (c == '\\') {
                    escape(bytes);
                    keep = bytes.size();
                } else {
                    appendUtf8(bytes, c);
                    pos++;
                    if (c != ' ') {
                        keep = bytes.size();
                    }
                }
            }
            byte[] all = bytes.toByteArray();
            ByteArrayOutputStream kept = new ByteArrayOutputStream();
            kept.write(all, 0, keep);
            return decode(kept);
        }

        /** A backslash escape: a special character or a pair of hex digits (one UTF-8 byte). */
        private void escape(ByteArrayOutputStream bytes) throws IOException {
            pos++;
            if (pos >= s.length()) {
                throw new IOException("dangling escape");
            }
            char c = s.charAt(pos);
            int hi = Character.digit(c, 16);
            if (hi >= 0 && pos + 1 < s.length() && Character.digit(s.charAt(pos + 1), 16) >= 0) {
                bytes.write(hi << 4 | Character.digit(s.charAt(pos + 1), 16));
                pos += 2;
                return;
            }
            if (",=+<>#;\\\" ".indexOf(c) < 0) {
                throw new IOException("bad escape");
            }
            bytes.write(c);
            pos++;
        }

        private static void appendUtf8(ByteArrayOutputStream bytes, char c) {
            if (c < 0x80) {
                bytes.write(c);
            } else if (c < 0x800) {
                bytes.write(0xc0 | (c >> 6));
                bytes.write(0x80 | (c & 0x3f));
            } else {
                // surrogates pass through as three bytes each and are joined when decoded
                bytes.write(0xe0 | (c >> 12));
                bytes.write(0x80 | ((c >> 6) & 0x3f));
                bytes.write(0x80 | (c & 0x3f));
            }
        }

        private static String decode(ByteArrayOutputStream bytes) throws IOException {
            byte[] b = bytes.toByteArray();
            StringBuilder out = new StringBuilder();
            int i = 0;
            while (i < b.length) {
                int c = b[i] & 0xff;
                int need = c < 0x80 ? 0 : c >= 0xc0 && c < 0xe0 ? 1 : c >= 0xe0 && c < 0xf0 ? 2 : c >= 0xf0 && c < 0xf8 ? 3 : -1;
                if (need < 0 || i + need >= b.length) {
                    throw new IOException("bad UTF-8 in value");
                }
                int cp = need == 0 ? c : c & (0x3f >> need);
                for (int k = 1; k <= need; k++) {
                    int d = b[i + k] & 0xff;
                    if ((d & 0xc0) != 0x80) {
                        throw new IOException("bad UTF-8 in value");
                    }
                    cp = cp << 6 | (d & 0x3f);
                }
                i += need + 1;
                if (need == 2 && cp >= 0xd800 && cp < 0xe000) {
                    out.append((char) cp);
                } else {
                    out.appendCodePoint(cp);
                }
            }
            return out.toString();
        }

        /** The encoding a string value gets: IA5String for e-mail and DC, else PrintableString when it can. */
        private static DerValue stringValue(ObjectIdentifier oid, String text) throws IOException {
            String o = oid.toString();
            DerWriter w = new DerWriter();
            if (o.equals(EMAIL) || o.equals(DC)) {
                StringBuilder ascii = new StringBuilder();
                for (int i = 0; i < text.length(); i++) {
                    char c = text.charAt(i);
                    ascii.append(c < 0x80 ? c : '?');
                }
                w.putIA5String(ascii.toString());
            } else if (isPrintable(text)) {
                w.putPrintableString(text);
            } else {
                w.putUTF8String(text);
            }
            return new DerValue(w.toByteArray());
        }
    }

    static boolean isPrintable(String s) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || " '()+,-./:=?".indexOf(c) >= 0)) {
                return false;
            }
        }
        return true;
    }

    // ---------------------------------------------------------------- printing

    private static String keyword(ObjectIdentifier oid, char form, Map<String, String> oidMap) {
        String dotted = oid.toString();
        if (oidMap != null) {
            String k = oidMap.get(dotted);
            if (k != null) {
                return k;
            }
        }
        for (String[] k : KEYWORDS) {
            if (k[1].equals(dotted) && k[2].indexOf(form) >= 0) {
                return k[0];
            }
        }
        return null;
    }

    /** getName(RFC2253/RFC1779) and the display form of toString, with optional OID-to-keyword map. */
    public String format(int style, Map<String, String> oidMap) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < rdns.length; i++) {
            if (i > 0) {
                b.append(style == RFC2253 ? "," : ", ");
            }
            for (int k = 0; k < rdns[i].length; k++) {
                if (k > 0) {
                    b.append(style == RFC2253 ? "+" : " + ");
                }
                Ava a = rdns[i][k];
                char form = style == RFC2253 ? '2' : style == RFC1779 ? '1' : 'd';
                String key = keyword(a.oid, form, oidMap);
                if (style == RFC2253) {
                    b.append(key != null ? key : a.oid.toString()).append('=');
                    if (key != null && a.value.isString()) {
                        escape2253(b, string(a.value));
                    } else {
                        hex(b, a.value.getEncoded());
                    }
                } else {
                    b.append(key != null ? key : "OID." + a.oid).append('=');
                    if (a.value.isString()) {
                        quote1779(b, string(a.value));
                    } else {
                        hex(b, a.value.getEncoded());
                    }
                }
            }
        }
        return b.toString();
    }

    private static String string(DerValue v) {
        try {
            return v.getString();
        } catch (IOException e) {
            throw new IllegalStateException(e.getMessage());   // checked when the name was built
        }
    }

    private static void hex(StringBuilder b, byte[] bytes) {
        b.append('#');
        for (byte x : bytes) {
            b.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
    }

    private static void escape2253(StringBuilder b, String v) {
        // every space of a leading or trailing run is escaped
        int lead = 0;
        while (lead < v.length() && v.charAt(lead) == ' ') {
            lead++;
        }
        int trail = v.length();
        while (trail > lead && v.charAt(trail - 1) == ' ') {
            trail--;
        }
        for (int i = 0; i < v.length(); i++) {
            char c = v.charAt(i);
            if (",=+<>#;\\\"".indexOf(c) >= 0 || (c == ' ' && (i < lead || i >= trail))) {
                b.append('\\').append(c);
            } else if (c == 0) {
                b.append("\\00");
            } else {
                b.append(c);
            }
        }
    }

    private static void quote1779(StringBuilder b, String v) {
        boolean quote = v.length() > 0 && (v.charAt(0) == ' ' || v.charAt(v.length() - 1) == ' ' || v.indexOf("  ") >= 0);
        for (int i = 0; i < v.length() && !quote; i++) {
            quote = ",+=<>#;\n\"\\".indexOf(v.charAt(i)) >= 0;
        }
        if (!quote) {
            b.append(v);
            return;
        }
        b.append('"');
        for (int i = 0; i < v.length(); i++) {
            char c = v.charAt(i);
            if (c == '"' || c == '\\') {
                b.append('\\');
            }
            b.append(c);
        }
        b.append('"');
    }

    /** The canonical form: keywords in lower case, values folded, multi-valued RDNs sorted. */
    public String canonical() {
        if (canonical == null) {
            StringBuilder b = new StringBuilder();
            for (int i = 0; i < rdns.length; i++) {
                if (i > 0) {
                    b.append(',');
                }
                String[] parts = new String[rdns[i].length];
                for (int k = 0; k < parts.length; k++) {
                    parts[k] = canonical(rdns[i][k]);
                }
                Arrays.sort(parts);
                for (int k = 0; k < parts.length; k++) {
                    if (k > 0) {
                        b.append('+');
                    }
                    b.append(parts[k]);
                }
            }
            canonical = b.toString();
        }
        return canonical;
    }

    private static String canonical(Ava a) {
        StringBuilder b = new StringBuilder();
        String key = keyword(a.oid, '2', null);
        b.append(key != null ? key.toLowerCase(Locale.US) : a.oid.toString()).append('=');
        int tag = a.value.getTag();
        if (key == null || tag != DerValue.TAG_PRINTABLE_STRING && tag != DerValue.TAG_UTF8_STRING) {
            hex(b, a.value.getEncoded());
            return b.toString();
        }
        String v = string(a.value).trim();
        StringBuilder folded = new StringBuilder();
        for (int i = 0; i < v.length(); i++) {
            char c = v.charAt(i);
            if (c == ' ' && v.charAt(i - 1) == ' ') {
                continue;
            }
            folded.append(c);
        }
        v = LatinDecomposition.decompose(folded.toString().toUpperCase(Locale.US).toLowerCase(Locale.US));
        for (int i = 0; i < v.length(); i++) {
            char c = v.charAt(i);
            if (",+<>;\\\"".indexOf(c) >= 0 || (c == '#' && i == 0)) {
                b.append('\\');
            }
            b.append(c);
        }
        return b.toString();
    }

    /** The value of the first attribute of the given type, most specific RDN first, or null. */
    public String getAttribute(String dottedOid) {
        for (Ava[] rdn : rdns) {
            for (Ava a : rdn) {
                if (a.oid.toString().equals(dottedOid) && a.value.isString()) {
                    return string(a.value);
                }
            }
        }
        return null;
    }

    public boolean isEmpty() {
        return rdns.length == 0;
    }

    public boolean equals(Object o) {
        return o instanceof X500Name && canonical().equals(((X500Name) o).canonical());
    }

    public int hashCode() {
        return canonical().hashCode();
    }

    public String toString() {
        return format(DISPLAY, null);
    }
}
