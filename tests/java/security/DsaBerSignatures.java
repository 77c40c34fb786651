import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.math.BigInteger;
import java.security.KeyFactory;
import java.security.PublicKey;
import java.security.Signature;
import java.security.cert.CertificateFactory;
import java.security.cert.X509Certificate;
import java.security.spec.X509EncodedKeySpec;

// A valid SHA1withDSA signature (the host's, sigfixtures/) re-encoded in the forms BER allows and
// DER does not: each one fails with SignatureException, as the signature has exactly one
// encoding. The same for the signature of a DSA certificate, which still parses.
public class DsaBerSignatures {
    static byte[] read(String name) throws Exception {
        InputStream in = new FileInputStream(name);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buffer = new byte[512];
        int n;
        while ((n = in.read(buffer)) > 0) {
            out.write(buffer, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    static byte[] cat(byte[]... parts) {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        for (byte[] p : parts) {
            out.write(p, 0, p.length);
        }
        return out.toByteArray();
    }

    static byte[] bytes(int... values) {
        byte[] b = new byte[values.length];
        for (int i = 0; i < values.length; i++) {
            b[i] = (byte) values[i];
        }
        return b;
    }

    // tag, shortest length, content
    static byte[] tlv(int tag, byte[] content) {
        int n = content.length;
        byte[] header = n < 0x80 ? bytes(tag, n) : n < 0x100 ? bytes(tag, 0x81, n) : bytes(tag, 0x82, n >> 8, n);
        return cat(header, content);
    }

    // tag, length in the long form with one byte more than needed, content
    static byte[] longForm(int tag, byte[] content) {
        int n = content.length;
        return cat(n < 0x80 ? bytes(tag, 0x81, n) : bytes(tag, 0x82, 0, n), content);
    }

    static String verify(String algorithm, PublicKey key, byte[] message, byte[] signature) {
        try {
            Signature v = Signature.getInstance(algorithm);
            v.initVerify(key);
            v.update(message);
            return String.valueOf(v.verify(signature));
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    // the content of each element of a SEQUENCE's content (short and long form lengths)
    static byte[][] elements(byte[] content) {
        java.util.List<byte[]> list = new java.util.ArrayList<byte[]>();
        int at = 0;
        while (at < content.length) {
            int start = at;
            at++;
            int length = content[at++] & 0xff;
            if (length >= 0x80) {
                int count = length & 0x7f;
                length = 0;
                for (int i = 0; i < count; i++) {
                    length = (length << 8) | (content[at++] & 0xff);
                }
            }
            at += length;
            byte[] e = new byte[at - start];
            System.arraycopy(content, start, e, 0, e.length);
            list.add(e);
        }
        return list.toArray(new byte[0][]);
    }

    static byte[] strip(byte[] element) {
        int length = element[1] & 0xff;
        int header = length < 0x80 ? 2 : 2 + (length & 0x7f);
        byte[] c = new byte[element.length - header];
        System.arraycopy(element, header, c, 0, c.length);
        return c;
    }

    // the BER forms of SEQUENCE { r, s }, named
    static Object[][] forms(byte[] r, byte[] s) {
        byte[] rs = cat(tlv(2, r), tlv(2, s));
        byte[] negative = new BigInteger(1, r).subtract(BigInteger.ONE.shiftLeft(8 * r.length)).toByteArray();
        return new Object[][] {
            {"DER as made", tlv(0x30, rs)},
            {"sequence length in the long form", longForm(0x30, rs)},
            {"sequence length with a zero byte", cat(bytes(0x30, 0x83, 0, 0, rs.length), rs)},
            {"r length in the long form", tlv(0x30, cat(longForm(2, r), tlv(2, s)))},
            {"s length in the long form", tlv(0x30, cat(tlv(2, r), longForm(2, s)))},
            {"leading zero in r", tlv(0x30, cat(tlv(2, cat(bytes(0), r)), tlv(2, s)))},
            {"leading zero in s", tlv(0x30, cat(tlv(2, r), tlv(2, cat(bytes(0), s))))},
            {"two leading zeros in r", tlv(0x30, cat(tlv(2, cat(bytes(0, 0), r)), tlv(2, s)))},
            {"negative r with a redundant 0xff", tlv(0x30, cat(tlv(2, cat(bytes(0xff), negative)), tlv(2, s)))},
            {"indefinite length", cat(bytes(0x30, 0x80), rs, bytes(0, 0))},
            {"a zero byte after the sequence", cat(tlv(0x30, rs), bytes(0))},
            {"a NULL after s", tlv(0x30, cat(rs, bytes(5, 0)))},
            {"empty r", tlv(0x30, cat(bytes(2, 0), tlv(2, s)))},
        };
    }

    public static void main(String[] args) throws Exception {
        PublicKey pub = KeyFactory.getInstance("DSA").generatePublic(new X509EncodedKeySpec(read("sigfixtures/dsa.x509")));
        byte[] message = read("sigfixtures/message.bin");
        byte[][] rs = elements(strip(read("sigfixtures/SHA1withDSA.sig")));
        Object[][] forms = forms(strip(rs[0]), strip(rs[1]));
        for (int i = 0; i < forms.length; i++) {
            System.out.println(forms[i][0] + ": " + verify("SHA1withDSA", pub, message, (byte[]) forms[i][1]));
        }

        // a certificate signed with DSA: Certificate { tbs, algorithm, BIT STRING signature }
        CertificateFactory factory = CertificateFactory.getInstance("X.509");
        X509Certificate cert = (X509Certificate) factory.generateCertificate(new FileInputStream("certs/dsa.pem"));
        byte[][] parts = elements(strip(cert.getEncoded()));
        byte[] bits = strip(parts[2]);
        byte[] sig = new byte[bits.length - 1];
        System.arraycopy(bits, 1, sig, 0, sig.length);
        byte[][] certRs = elements(strip(sig));
        Object[][] certForms = forms(strip(certRs[0]), strip(certRs[1]));
        int[] picked = {0, 1, 5, 10};
        for (int i : picked) {
            byte[] signature = (byte[]) certForms[i][1];
            byte[] encoded = tlv(0x30, cat(parts[0], parts[1], tlv(3, cat(bytes(0), signature))));
            String result = "refused";
            try {
                X509Certificate c = (X509Certificate) factory.generateCertificate(new ByteArrayInputStream(encoded));
                result = "parses";
                c.verify(cert.getPublicKey());
                result += ", verifies";
            } catch (Exception e) {
                result += ", " + e.getClass().getName();
            }
            System.out.println("certificate signature, " + certForms[i][0] + ": " + result);
        }
    }
}
