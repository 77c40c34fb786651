// X500Principal: the string forms (RFC 2253, RFC 1779, canonical, display) of names parsed from
// strings and from DER, keyword maps, equality on the canonical form, and bad input.
import java.io.ByteArrayInputStream;
import java.util.HashMap;
import java.util.Map;
import javax.security.auth.x500.X500Principal;

public class X500Names {
    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return s.toString();
    }

    static byte[] unhex(String s) {
        byte[] b = new byte[s.length() / 2];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) Integer.parseInt(s.substring(2 * i, 2 * i + 2), 16);
        }
        return b;
    }

    /** Non-ASCII and control characters as \\uXXXX, so that the output is plain ASCII. */
    static String ascii(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c > 0x7e) {
                String h = Integer.toHexString(c);
                b.append("\\u").append("0000".substring(h.length())).append(h);
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }

    static void show(String label, X500Principal p) {
        System.out.println(label);
        System.out.println("  2253 [" + ascii(p.getName()) + "]");
        System.out.println("  1779 [" + ascii(p.getName(X500Principal.RFC1779)) + "]");
        System.out.println("  CANO [" + ascii(p.getName(X500Principal.CANONICAL)) + "]");
        System.out.println("  toS  [" + ascii(p.toString()) + "]");
        System.out.println("  der  " + hex(p.getEncoded()));
    }

    /** A one-attribute name whose CN value is the element tag/value given in hex. */
    static byte[] cn(String tag, String value) {
        String v = tag + hexLen(value) + value;
        String atv = "0603550403" + v;
        String seq = "30" + hexLen(atv) + atv;
        String set = "31" + hexLen(seq) + seq;
        return unhex("30" + hexLen(set) + set);
    }

    static String hexLen(String h) {
        String s = Integer.toHexString(h.length() / 2);
        return s.length() == 1 ? "0" + s : s;
    }

    public static void main(String[] args) throws Exception {
        String[] names = {
            "CN=Duke, OU=JavaSoft, O=Sun Microsystems, C=US",
            "cn=duke,ou=javasoft",
            "OU=Sales+CN=J. Smith,O=Widget Inc.,C=US",
            "cn=A+ou=b+o=C",
            "CN=L. Eagle,O=Sue\\, Grabbit and Runn,C=GB",
            "CN=Before\\0DAfter,O=Test,C=GB",
            "1.3.6.1.4.1.1466.0=#04024869,O=Test,C=GB",
            "CN=Lu\\C4\\8Di\\C4\\87",
            "CN=\\e2\\82\\ac",
            "CN=\"Quoted, Name\", O=x",
            "CN=\"  q  \"",
            "CN=  spaced   out  , O=A",
            "CN=\\ \\ x,O=trail\\ ",
            "CN=a\\+b\\=c\\<d\\>e\\#f\\;g\\\\h\\\"i",
            "CN=a=b, O=a#b, OU=\\#lead",
            "CN=x;O=y",
            "CN = spaced , O = keys",
            "EMAILADDRESS=a@b.c, DC=example, DC=com, UID=jd, STREET=1 Main, ST=CA, L=SF, T=Mr, SERIALNUMBER=123, "
                + "DNQ=q, SURNAME=S, GIVENNAME=G, INITIALS=I, GENERATION=III, IP=1.2.3.4",
            "OID.2.5.4.3=Test, 2.5.4.011=Unit, 1.2=x",
            "CN=#0c03616263, O=#0c00",
            "CN=J\u00fcrgen, O=\u65e5\u672c",
            "CN=a\nb",
            "CN=, O= ",
            "",
        };
        for (String n : names) {
            show("NAME [" + ascii(n) + "]", new X500Principal(n));
        }
        // DER values: escaping of special characters, spaces, types printed as hex
        String[][] ders = {
            {"13", "613d6223632b64"}, {"0c", "23206c65616420"}, {"0c", "206c65616420"}, {"0c", "610d0a62"},
            {"0c", "61202062"}, {"16", "612062"}, {"13", "20"}, {"0c", ""}, {"02", "05"}, {"0c", "41003b"},
        };
        for (String[] d : ders) {
            show("DER " + d[0] + " " + d[1], new X500Principal(cn(d[0], d[1])));
        }
        // keyword maps in both directions
        Map<String, String> keywords = new HashMap<String, String>();
        keywords.put("FOO", "1.2.3.4");
        keywords.put("CN", "2.5.4.11");
        X500Principal mapped = new X500Principal("FOO=bar, CN=x, OID.1.2.840.113549.1.9.1=e@x", keywords);
        show("KEYWORD MAP", mapped);
        Map<String, String> oids = new HashMap<String, String>();
        oids.put("1.2.3.4", "FOO");
        oids.put("1.2.840.113549.1.9.1", "EMAIL");
        System.out.println(mapped.getName(X500Principal.RFC2253, oids));
        System.out.println(mapped.getName("rfc1779", oids));
        String[] formats = {"rfc2253", "Canonical", "foo", null};
        for (String f : formats) {
            try {
                System.out.println(f + ": " + mapped.getName(f));
            } catch (IllegalArgumentException e) {
                System.out.println(f + ": " + e);
            }
        }
        try {
            mapped.getName(X500Principal.CANONICAL, oids);
        } catch (IllegalArgumentException e) {
            System.out.println("canonical with map: " + e);
        }
        // equality and hash codes follow the canonical form
        String[][] pairs = {{"CN=A  B, O=x", "cn=a b,o=X"}, {"CN=A+O=B", "O=b+CN=a"}, {"DC=A", "DC=a"},
            {"CN=A,O=B", "O=B,CN=A"}, {"CN=x", "CN=x "}, {"CN=\"a,b\"", "CN=a\\,b"}};
        for (String[] p : pairs) {
            X500Principal a = new X500Principal(p[0]);
            X500Principal b = new X500Principal(p[1]);
            System.out.println("EQ [" + p[0] + "] [" + p[1] + "] " + a.equals(b) + " " + (a.hashCode() == b.hashCode()));
        }
        X500Principal fromDer = new X500Principal(cn("0c", "41"));
        System.out.println("EQ der " + new X500Principal("CN=A").equals(fromDer) + " "
                + (new X500Principal("CN=A").hashCode() == fromDer.hashCode()));
        // a stream holding a name and more: the name is read, the rest left
        ByteArrayInputStream in = new ByteArrayInputStream(unhex(hex(cn("0c", "41")) + "ff"));
        System.out.println("STREAM " + new X500Principal(in).getName() + " left " + in.available());
        // bad input
        String[] bad = {"CN", "CN=a,", "=x", "FOO=bar", "CN=a+", "CN=#zz", "CN=\"unterminated", "CN=a\\", "CN=a\\g1",
            "OID.=x", "CN=#04", "CN=\"a\"b", "C=U+S"};
        for (String b : bad) {
            try {
                System.out.println("BAD [" + b + "] accepted: " + new X500Principal(b).getName());
            } catch (IllegalArgumentException e) {
                System.out.println("BAD [" + b + "] " + e.getMessage());
            }
        }
        String[] badDer = {"30", "3003310130", "300a3108300606035504031300", "3084ffffff00"};
        for (String b : badDer) {
            try {
                System.out.println("BAD DER " + b + " accepted: " + new X500Principal(unhex(b)).getName());
            } catch (IllegalArgumentException e) {
                System.out.println("BAD DER " + b + " " + e.getMessage());
            }
            try {
                System.out.println("BAD STREAM " + b + " accepted: "
                        + new X500Principal(new ByteArrayInputStream(unhex(b))).getName());
            } catch (IllegalArgumentException e) {
                System.out.println("BAD STREAM " + b + " " + e.getMessage());
            }
        }
        try {
            new X500Principal((String) null);
        } catch (NullPointerException e) {
            System.out.println("null name: " + e.getMessage());
        }
    }
}
