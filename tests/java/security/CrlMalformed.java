// gcstress: local
// Damaged CRLs, PkiPath and PKCS #7 paths (every few bytes flipped, truncated at every few
// lengths, a length field made huge) through CertificateFactory: each either parses or fails
// with the documented exception (CRLException, CertificateException), never anything else.
// Prints only what breaks that rule. Fixtures: tools/reference/gen_certpath_certs.sh. Hundreds
// of parses and little garbage: under the collector's stress run only on request.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.security.cert.CRL;
import java.security.cert.CRLException;
import java.security.cert.CertPath;
import java.security.cert.CertificateException;
import java.security.cert.CertificateFactory;
import java.security.cert.X509CRL;

public class CrlMalformed {
    static CertificateFactory cf;
    static int unexpected;

    static byte[] read(String name) throws Exception {
        InputStream in = new FileInputStream("certs/pkix/" + name);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        int n;
        while ((n = in.read(buf)) > 0) {
            out.write(buf, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    static void tryOne(String what, String kind, byte[] data) {
        try {
            if (kind.equals("CRL")) {
                X509CRL crl = (X509CRL) cf.generateCRL(new ByteArrayInputStream(data));
                crl.toString();
                crl.getRevokedCertificates();
                crl.getExtensionValue("2.5.29.20");
            } else if (kind.equals("CRLs")) {
                for (CRL c : cf.generateCRLs(new ByteArrayInputStream(data))) {
                    c.toString();
                }
            } else {
                CertPath p = cf.generateCertPath(new ByteArrayInputStream(data), kind);
                p.getEncoded(kind);
            }
        } catch (CRLException e) {
            return;
        } catch (CertificateException e) {
            return;
        } catch (Throwable t) {
            unexpected++;
            System.out.println(what + ": " + t);
        }
    }

    static void damage(String name, String kind, byte[] good, int step) {
        for (int i = 0; i < good.length; i += step) {
            byte[] flipped = good.clone();
            flipped[i] ^= (byte) 0xff;
            tryOne(name + " flipped at " + i, kind, flipped);
            byte[] cut = new byte[i];
            System.arraycopy(good, 0, cut, 0, i);
            tryOne(name + " cut at " + i, kind, cut);
        }
        // the outer length as four bytes of 0x7fffffff, and as an indefinite length
        byte[] huge = new byte[good.length + 2];
        huge[0] = 0x30;
        huge[1] = (byte) 0x84;
        huge[2] = 0x7f;
        huge[3] = (byte) 0xff;
        huge[4] = (byte) 0xff;
        huge[5] = (byte) 0xff;
        System.arraycopy(good, 4, huge, 6, good.length - 4);
        tryOne(name + " huge length", kind, huge);
        byte[] indefinite = good.clone();
        indefinite[1] = (byte) 0x80;
        tryOne(name + " indefinite length", kind, indefinite);
    }

    public static void main(String[] args) throws Exception {
        cf = CertificateFactory.getInstance("X.509");
        byte[] crl = read("inter.crl");
        damage("inter.crl", "CRL", crl, 4);
        damage("inter.crl stream", "CRLs", crl, 13);
        CertPath path = cf.generateCertPath(new ByteArrayInputStream(read("chain.p7b")), "PKCS7");
        damage("PkiPath", "PkiPath", path.getEncoded("PkiPath"), 17);
        damage("PKCS7", "PKCS7", read("chain.p7b"), 17);
        System.out.println("unexpected outcomes: " + unexpected);
    }
}
