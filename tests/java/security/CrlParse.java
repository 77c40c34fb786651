// X.509 CRLs from openssl (tools/reference/gen_certpath_certs.sh) through CertificateFactory:
// every accessor of the CRL and its entries, revoked and not revoked, verify with the right and
// a wrong key, DER, PEM and PKCS #7 input, streams of several CRLs, and bad input that must end
// in CRLException.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.math.BigInteger;
import java.security.MessageDigest;
import java.security.cert.CRL;
import java.security.cert.CertificateFactory;
import java.security.cert.X509CRL;
import java.security.cert.X509CRLEntry;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.Set;

public class CrlParse {
    static String hex(byte[] b) {
        if (b == null) {
            return "null";
        }
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return s.toString();
    }

    static String sha1(byte[] b) throws Exception {
        return hex(MessageDigest.getInstance("SHA-1").digest(b));
    }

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

    static String sorted(Set<String> set) {
        if (set == null) {
            return "null";
        }
        List<String> list = new ArrayList<String>(set);
        Collections.sort(list);
        return list.toString();
    }

    static String firstLines(String s, int n) {
        String[] lines = s.split("\n");
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < n && i < lines.length; i++) {
            b.append(i == 0 ? "" : " | ").append(lines[i]);
        }
        return b.toString();
    }

    static void show(String name, X509CRL crl) throws Exception {
        System.out.println("== " + name);
        System.out.println("type " + crl.getType() + " version " + crl.getVersion());
        System.out.println("issuer " + crl.getIssuerX500Principal() + " / " + crl.getIssuerDN());
        System.out.println("this " + crl.getThisUpdate().getTime() % 1000 + " next " + (crl.getNextUpdate() != null));
        System.out.println("sig " + crl.getSigAlgName() + " " + crl.getSigAlgOID() + " params " + hex(crl.getSigAlgParams()));
        System.out.println("signature " + sha1(crl.getSignature()) + " tbs " + sha1(crl.getTBSCertList()) + " enc "
                + sha1(crl.getEncoded()));
        System.out.println("critical " + sorted(crl.getCriticalExtensionOIDs()) + " noncritical "
                + sorted(crl.getNonCriticalExtensionOIDs()) + " unsupported " + crl.hasUnsupportedCriticalExtension());
        System.out.println("crlNumber " + hex(crl.getExtensionValue("2.5.29.20")) + " absent "
                + hex(crl.getExtensionValue("2.5.29.99")));
        System.out.println("toString " + firstLines(crl.toString(), 3));
        Set<? extends X509CRLEntry> entries = crl.getRevokedCertificates();
        if (entries == null) {
            System.out.println("no entries");
            return;
        }
        List<X509CRLEntry> list = new ArrayList<X509CRLEntry>(entries);
        Collections.sort(list, new Comparator<X509CRLEntry>() {
            public int compare(X509CRLEntry a, X509CRLEntry b) {
                return a.getSerialNumber().compareTo(b.getSerialNumber());
            }
        });
        for (X509CRLEntry e : list) {
            System.out.println("entry " + e.getSerialNumber().toString(16) + " date " + (e.getRevocationDate() != null)
                    + " ext " + e.hasExtensions() + " issuer " + e.getCertificateIssuer());
            System.out.println("  critical " + sorted(e.getCriticalExtensionOIDs()) + " noncritical "
                    + sorted(e.getNonCriticalExtensionOIDs()) + " unsupported " + e.hasUnsupportedCriticalExtension());
            System.out.println("  reason " + hex(e.getExtensionValue("2.5.29.21")) + " invalidity "
                    + hex(e.getExtensionValue("2.5.29.24")));
            System.out.println("  encoded " + sha1(e.getEncoded()) + " toString " + firstLines(e.toString(), 1)
                    .replaceAll("On: .*", "On: ..."));
            X509CRLEntry again = crl.getRevokedCertificate(e.getSerialNumber());
            System.out.println("  lookup " + (again != null && again.equals(e) && again.hashCode() == e.hashCode()));
        }
    }

    static void bad(CertificateFactory cf, String name, byte[] data) {
        try {
            CRL crl = cf.generateCRL(new ByteArrayInputStream(data));
            System.out.println(name + ": parsed " + crl.getType());
        } catch (Exception e) {
            System.out.println(name + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        CertificateFactory cf = CertificateFactory.getInstance("X.509");
        X509CRL inter = (X509CRL) cf.generateCRL(new ByteArrayInputStream(read("inter.crl")));
        X509CRL interPem = (X509CRL) cf.generateCRL(new ByteArrayInputStream(read("inter.crl.pem")));
        X509CRL root = (X509CRL) cf.generateCRL(new ByteArrayInputStream(read("root.crl")));
        show("inter", inter);
        show("root", root);
        show("inter, two reasons only", (X509CRL) cf.generateCRL(new ByteArrayInputStream(read("inter-partial.crl"))));
        show("root, end entities only", (X509CRL) cf.generateCRL(new ByteArrayInputStream(read("root-users.crl"))));
        System.out.println("root CRL text:\n" + root);
        System.out.println("entry text: " + inter.getRevokedCertificate(new BigInteger("1005", 16)));
        System.out.println("der equals pem " + inter.equals(interPem) + " " + (inter.hashCode() == interPem.hashCode())
                + " root " + inter.equals(root));

        X509Certificate rootCert = (X509Certificate) cf.generateCertificate(new FileInputStream("certs/pkix/root.pem"));
        X509Certificate interCert = (X509Certificate) cf.generateCertificate(new FileInputStream("certs/pkix/inter.pem"));
        String[] subjects = {"leaf", "leaf-revoked", "expired", "critext", "sub", "other-leaf", "inter"};
        for (String s : subjects) {
            X509Certificate c = (X509Certificate) cf.generateCertificate(new FileInputStream("certs/pkix/" + s + ".pem"));
            X509CRLEntry byCert = inter.getRevokedCertificate(c);
            System.out.println(s + " serial " + c.getSerialNumber().toString(16) + " revoked by inter "
                    + inter.isRevoked(c) + " root " + root.isRevoked(c) + " entry "
                    + (byCert == null ? "null" : byCert.getSerialNumber().toString(16)));
        }
        System.out.println("by serial 1002 " + (inter.getRevokedCertificate(new BigInteger("1002", 16)) != null)
                + " 1001 " + inter.getRevokedCertificate(new BigInteger("1001", 16)));

        Object[][] keys = {{"inter key", interCert}, {"root key", rootCert}};
        X509CRL[] crls = {inter, root};
        for (X509CRL crl : crls) {
            for (Object[] k : keys) {
                try {
                    crl.verify(((X509Certificate) k[1]).getPublicKey());
                    System.out.println("verify " + crl.getIssuerX500Principal().getName() + " with " + k[0] + ": ok");
                } catch (Exception e) {
                    System.out.println("verify " + crl.getIssuerX500Principal().getName() + " with " + k[0] + ": "
                            + e.getClass().getName());
                }
            }
        }
        try {
            inter.verify(interCert.getPublicKey(), "NoSuchProviderHere");
        } catch (Exception e) {
            System.out.println("verify with unknown provider: " + e.getClass().getName());
        }

        // streams of several CRLs: DER after DER, PEM with text around, PKCS #7
        ByteArrayOutputStream both = new ByteArrayOutputStream();
        both.write(read("inter.crl"));
        both.write(read("root.crl"));
        Collection<? extends CRL> two = cf.generateCRLs(new ByteArrayInputStream(both.toByteArray()));
        System.out.println("two DER: " + two.size());
        for (CRL c : two) {
            System.out.println("  " + ((X509CRL) c).getIssuerX500Principal());
        }
        String pem = "text before\n" + new String(read("inter.crl.pem"), "US-ASCII") + "text after\n";
        Collection<? extends CRL> one = cf.generateCRLs(new ByteArrayInputStream(pem.getBytes("US-ASCII")));
        System.out.println("PEM with text: " + one.size() + " equals " + one.iterator().next().equals(inter));
        Collection<? extends CRL> fromP7 = cf.generateCRLs(new ByteArrayInputStream(read("chain-crl.p7b.pem")));
        System.out.println("PKCS7 CRLs: " + fromP7.size() + " equals " + fromP7.iterator().next().equals(inter));
        System.out.println("PKCS7 certificates: "
                + cf.generateCertificates(new ByteArrayInputStream(read("chain-crl.p7b.pem"))).size() + " DER "
                + cf.generateCertificates(new ByteArrayInputStream(read("chain.p7b"))).size());
        System.out.println("empty stream CRLs: " + cf.generateCRLs(new ByteArrayInputStream(new byte[0])).size());

        byte[] der = read("inter.crl");
        byte[] truncated = new byte[der.length - 10];
        System.arraycopy(der, 0, truncated, 0, truncated.length);
        byte[] badVersion = der.clone();
        // the version INTEGER right after the outer and TBS headers: 30 82 xx xx 30 82 xx xx 02 01 01
        badVersion[10] = 5;
        byte[] trailing = new byte[der.length + 2];
        System.arraycopy(der, 0, trailing, 0, der.length);
        bad(cf, "empty", new byte[0]);
        bad(cf, "garbage", "not a CRL at all\n".getBytes("US-ASCII"));
        bad(cf, "truncated", truncated);
        bad(cf, "absurd length", new byte[] {0x30, (byte) 0x84, 0x7f, (byte) 0xff, (byte) 0xff, (byte) 0xff, 0x30, 0});
        bad(cf, "huge length field", new byte[] {0x30, (byte) 0x89, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        bad(cf, "bad version", badVersion);
        bad(cf, "certificate", read("leaf.pem"));
        bad(cf, "empty sequence", new byte[] {0x30, 0});
        bad(cf, "PEM without end", "-----BEGIN X509 CRL-----\nMIIB\n".getBytes("US-ASCII"));
        try {
            cf.generateCRLs(new ByteArrayInputStream(truncated));
            System.out.println("truncated stream: parsed");
        } catch (Exception e) {
            System.out.println("truncated stream: " + e.getClass().getName());
        }
        System.out.println("trailing bytes (two zero bytes after the CRL): "
                + ((X509CRL) cf.generateCRL(new ByteArrayInputStream(trailing))).getVersion());
    }
}
