import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.security.KeyFactory;
import java.security.PublicKey;
import java.security.cert.CertificateFactory;
import java.security.cert.X509CRL;
import java.security.cert.X509Certificate;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;
import java.util.ArrayList;
import java.util.List;

// Certificates, CRLs and keys re-encoded in the forms BER allows and DER does not, one element at
// a time (every element, those inside BIT and OCTET STRINGs that hold DER included): its length
// in the long form with a byte more than needed, and for an INTEGER a redundant leading byte.
// Certificates and CRLs keep parsing whatever the form, with their keys; an X.509 or PKCS #8 key
// is refused only when its outer length is not in the shortest form.
public class BerForms {
    static byte[] read(String name) throws Exception {
        InputStream in = new FileInputStream(name);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buffer = new byte[4096];
        int n;
        while ((n = in.read(buffer)) > 0) {
            out.write(buffer, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    // One element; children when constructed or when a BIT/OCTET STRING holds DER elements.
    static final class Node {
        int tag;
        byte[] content;
        List<Node> children;
        boolean bitString;
        String path;
    }

    static Node parse(byte[] b, int[] pos, String path, List<Node> all) {
        Node n = new Node();
        n.path = path;
        all.add(n);
        n.tag = b[pos[0]++] & 0xff;
        int length = b[pos[0]++] & 0xff;
        if (length >= 0x80) {
            int count = length & 0x7f;
            length = 0;
            for (int i = 0; i < count; i++) {
                length = (length << 8) | (b[pos[0]++] & 0xff);
            }
        }
        int start = pos[0];
        int end = start + length;
        pos[0] = end;
        n.content = new byte[length];
        System.arraycopy(b, start, n.content, 0, length);
        if ((n.tag & 0x20) != 0) {
            n.children = parseAll(b, start, end, path, all);
        } else if (n.tag == 3 && length > 1 && b[start] == 0 && holdsDer(b, start + 1, end)) {
            n.bitString = true;
            n.children = parseAll(b, start + 1, end, path, all);
        } else if (n.tag == 4 && length > 0 && holdsDer(b, start, end)) {
            n.children = parseAll(b, start, end, path, all);
        }
        return n;
    }

    static List<Node> parseAll(byte[] b, int start, int end, String path, List<Node> all) {
        List<Node> list = new ArrayList<Node>();
        int[] pos = {start};
        while (pos[0] < end) {
            list.add(parse(b, pos, path + "." + list.size(), all));
        }
        return list;
    }

    // a constructed element whose definite lengths tile the range exactly
    static boolean holdsDer(byte[] b, int start, int end) {
        if ((b[start] & 0x20) == 0) {
            return false;
        }
        int at = start;
        while (at < end) {
            if (end - at < 2) {
                return false;
            }
            int length = b[at + 1] & 0xff;
            at += 2;
            if (length >= 0x80) {
                int count = length & 0x7f;
                if (count == 0 || count > 3 || end - at < count) {
                    return false;
                }
                length = 0;
                for (int i = 0; i < count; i++) {
                    length = (length << 8) | (b[at++] & 0xff);
                }
            }
            if (length > end - at) {
                return false;
            }
            at += length;
        }
        return true;
    }

    static final int LONG_LENGTH = 0;
    static final int PADDED_INTEGER = 1;

    static void encode(Node n, Node target, int form, ByteArrayOutputStream out) {
        byte[] content = n.content;
        if (n.children != null) {
            ByteArrayOutputStream inner = new ByteArrayOutputStream();
            if (n.bitString) {
                inner.write(0);
            }
            for (Node c : n.children) {
                encode(c, target, form, inner);
            }
            content = inner.toByteArray();
        }
        if (n == target && form == PADDED_INTEGER) {
            byte[] padded = new byte[content.length + 1];
            padded[0] = (byte) (content[0] < 0 ? 0xff : 0);
            System.arraycopy(content, 0, padded, 1, content.length);
            content = padded;
        }
        out.write(n.tag);
        int length = content.length;
        if (n == target && form == LONG_LENGTH) {
            int bytes = length < 0x80 ? 1 : length < 0x100 ? 2 : 3;
            out.write(0x80 | bytes);
            for (int i = bytes - 1; i >= 0; i--) {
                out.write(length >> (8 * i));
            }
        } else if (length < 0x80) {
            out.write(length);
        } else if (length < 0x100) {
            out.write(0x81);
            out.write(length);
        } else {
            out.write(0x82);
            out.write(length >> 8);
            out.write(length);
        }
        out.write(content, 0, content.length);
    }

    static String decode(String kind, byte[] data) {
        try {
            if (kind.equals("certificate")) {
                X509Certificate c = (X509Certificate) CertificateFactory.getInstance("X.509")
                        .generateCertificate(new ByteArrayInputStream(data));
                c.getSubjectAlternativeNames();
                c.getKeyUsage();
                c.getBasicConstraints();
                PublicKey key = c.getPublicKey();
                return "accepted, key " + key.getAlgorithm() + " " + (key instanceof java.security.interfaces.RSAKey
                        || key instanceof java.security.interfaces.DSAKey);
            }
            if (kind.equals("CRL")) {
                X509CRL c = (X509CRL) CertificateFactory.getInstance("X.509").generateCRL(new ByteArrayInputStream(data));
                return "accepted, " + c.getRevokedCertificates().size() + " revoked";
            }
            String algorithm = kind.substring(kind.indexOf(' ') + 1);
            KeyFactory factory = KeyFactory.getInstance(algorithm);
            if (kind.startsWith("X.509")) {
                factory.generatePublic(new X509EncodedKeySpec(data));
            } else {
                factory.generatePrivate(new PKCS8EncodedKeySpec(data));
            }
            return "accepted";
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    public static void main(String[] args) throws Exception {
        String[][] documents = {
            {"certificate", "certs/keytool.der"},
            {"certificate", "certs/rsa-ca.der"},
            {"CRL", "certs/pkix/inter.crl"},
            {"X.509 RSA", "sigfixtures/rsa.x509"},
            {"X.509 DSA", "sigfixtures/dsa.x509"},
            {"PKCS#8 RSA", "sigfixtures/rsa.pk8"},
            {"PKCS#8 DSA", "sigfixtures/dsa.pk8"},
        };
        for (String[] d : documents) {
            byte[] original = read(d[1]);
            List<Node> all = new ArrayList<Node>();
            Node root = parse(original, new int[] {0}, "0", all);
            String common = decode(d[0], original);
            System.out.println(d[1] + " (" + d[0] + ", " + all.size() + " elements): " + common);
            int same = 0;
            for (Node n : all) {
                for (int form = LONG_LENGTH; form <= PADDED_INTEGER; form++) {
                    if (form == PADDED_INTEGER && n.tag != 2) {
                        continue;
                    }
                    ByteArrayOutputStream out = new ByteArrayOutputStream();
                    encode(root, n, form, out);
                    String result = decode(d[0], out.toByteArray());
                    if (result.equals(common)) {
                        same++;
                    } else {
                        System.out.println("  " + n.path + " tag " + Integer.toHexString(n.tag)
                                + (form == LONG_LENGTH ? " long-form length: " : " redundant integer byte: ") + result);
                    }
                }
            }
            System.out.println("  " + same + " other forms: as given");
        }
    }
}
