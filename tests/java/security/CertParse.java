// X.509 certificates from openssl and keytool (tools/reference/gen_security_certs.sh), read as
// DER and PEM through CertificateFactory: every accessor, extensions, validity checks, streams
// with several certificates, and bad input that must end in CertificateException.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.security.MessageDigest;
import java.security.cert.Certificate;
import java.security.cert.CertificateFactory;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Date;
import java.util.List;
import java.util.Set;

public class CertParse {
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
        return b == null ? "null" : hex(MessageDigest.getInstance("SHA-1").digest(b));
    }

    static byte[] read(String name) throws Exception {
        InputStream in = new FileInputStream("certs/" + name);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        int n;
        while ((n = in.read(buf)) > 0) {
            out.write(buf, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    static X509Certificate load(CertificateFactory cf, String name) throws Exception {
        return (X509Certificate) cf.generateCertificate(new ByteArrayInputStream(read(name)));
    }

    static String sorted(Set<String> set) {
        if (set == null) {
            return "null";
        }
        List<String> list = new ArrayList<String>(set);
        Collections.sort(list);
        return list.toString();
    }

    static String names(Collection<List<?>> names) {
        if (names == null) {
            return "null";
        }
        StringBuilder b = new StringBuilder();
        for (List<?> entry : names) {
            Object v = entry.get(1);
            b.append("\n    ").append(entry.get(0)).append(' ').append(v instanceof byte[] ? hex((byte[]) v) : v);
        }
        return b.toString();
    }

    static String bits(boolean[] bits) {
        if (bits == null) {
            return "null";
        }
        StringBuilder b = new StringBuilder();
        for (boolean x : bits) {
            b.append(x ? '1' : '0');
        }
        return b.toString();
    }

    static void show(X509Certificate c) throws Exception {
        System.out.println("  type " + c.getType() + " version " + c.getVersion() + " serial " + c.getSerialNumber().toString(16));
        System.out.println("  issuer  " + c.getIssuerDN() + " | " + c.getIssuerX500Principal().getName());
        System.out.println("  DN names " + c.getIssuerDN().getName() + " | " + c.getSubjectDN().getName() + " | "
                + c.getSubjectDN().equals(c.getSubjectDN()));
        System.out.println("  subject " + c.getSubjectDN() + " | " + c.getSubjectX500Principal().getName());
        System.out.println("  issuer principal equals DN " + c.getIssuerX500Principal().getName().equals(
                new javax.security.auth.x500.X500Principal(c.getIssuerDN().getName()).getName()));
        System.out.println("  notBefore " + c.getNotBefore().getTime() + " notAfter " + c.getNotAfter().getTime());
        System.out.println("  sigalg " + c.getSigAlgName() + " " + c.getSigAlgOID() + " params " + hex(c.getSigAlgParams()));
        System.out.println("  signature " + c.getSignature().length + " " + sha1(c.getSignature()));
        System.out.println("  tbs " + c.getTBSCertificate().length + " " + sha1(c.getTBSCertificate()));
        System.out.println("  encoded " + c.getEncoded().length + " " + sha1(c.getEncoded()) + " hash " + c.hashCode());
        System.out.println("  unique ids " + bits(c.getIssuerUniqueID()) + " " + bits(c.getSubjectUniqueID()));
        System.out.println("  keyUsage " + bits(c.getKeyUsage()) + " extendedKeyUsage " + c.getExtendedKeyUsage()
                + " basicConstraints " + c.getBasicConstraints());
        System.out.println("  subjectAltNames " + names(c.getSubjectAlternativeNames()));
        System.out.println("  issuerAltNames " + names(c.getIssuerAlternativeNames()));
        System.out.println("  critical " + sorted(c.getCriticalExtensionOIDs()));
        System.out.println("  noncritical " + sorted(c.getNonCriticalExtensionOIDs()));
        System.out.println("  unsupported critical " + c.hasUnsupportedCriticalExtension());
        String[] oids = {"2.5.29.15", "2.5.29.19", "2.5.29.17", "2.5.29.37", "2.5.29.14", "1.2.3"};
        for (String oid : oids) {
            System.out.println("  extension " + oid + " " + hex(c.getExtensionValue(oid)));
        }
        System.out.println("  key " + c.getPublicKey().getAlgorithm() + " " + c.getPublicKey().getFormat() + " "
                + sha1(c.getPublicKey().getEncoded()));
        long[] times = {c.getNotBefore().getTime() - 1, c.getNotBefore().getTime(), c.getNotAfter().getTime(),
            c.getNotAfter().getTime() + 1000};
        for (long t : times) {
            try {
                c.checkValidity(new Date(t));
                System.out.println("  valid at " + t);
            } catch (Exception e) {
                System.out.println("  valid at " + t + ": " + e.getClass().getName());
            }
        }
    }

    public static void main(String[] args) throws Exception {
        CertificateFactory cf = CertificateFactory.getInstance("X.509");
        System.out.println("factory " + cf.getType() + " " + CertificateFactory.getInstance("x.509").getType());
        String[] files = {"rsa-ca.pem", "rsa-ca.der", "dsa.pem", "leaf.pem", "keytool.der"};
        X509Certificate first = null;
        for (String f : files) {
            System.out.println(f);
            X509Certificate c = (X509Certificate) cf.generateCertificate(new ByteArrayInputStream(read(f)));
            show(c);
            if (first == null) {
                first = c;
            } else {
                System.out.println("  equals first " + c.equals(first) + " " + (c.hashCode() == first.hashCode()));
            }
        }
        // several certificates in one stream: PEM with text around them, and DER one after another
        Collection<? extends Certificate> bundle = cf.generateCertificates(new ByteArrayInputStream(read("bundle.pem")));
        System.out.println("bundle " + bundle.size());
        for (Certificate c : bundle) {
            System.out.println("  " + ((X509Certificate) c).getSubjectX500Principal());
        }
        ByteArrayOutputStream two = new ByteArrayOutputStream();
        two.write(read("rsa-ca.der"));
        two.write(read("keytool.der"));
        ByteArrayInputStream twoIn = new ByteArrayInputStream(two.toByteArray());
        System.out.println("der stream " + cf.generateCertificates(twoIn).size());
        twoIn.reset();
        X509Certificate a = (X509Certificate) cf.generateCertificate(twoIn);
        X509Certificate b = (X509Certificate) cf.generateCertificate(twoIn);
        System.out.println("one at a time " + a.getSerialNumber() + " " + b.getSubjectX500Principal() + " left "
                + twoIn.available());
        System.out.println("empty " + cf.generateCertificates(new ByteArrayInputStream(new byte[0])).size());
        // signatures: self-signed roots, the leaf under its root, wrong keys and a damaged signature
        X509Certificate ca = load(cf, "rsa-ca.der");
        X509Certificate dsa = load(cf, "dsa.pem");
        X509Certificate leaf = load(cf, "leaf.pem");
        X509Certificate kt = load(cf, "keytool.der");
        X509Certificate[][] checks = {{ca, ca}, {dsa, dsa}, {leaf, ca}, {kt, kt}, {leaf, kt}, {ca, dsa}, {dsa, ca}};
        for (X509Certificate[] c : checks) {
            try {
                c[0].verify(c[1].getPublicKey());
                System.out.println("verify " + c[0].getSerialNumber() + " with " + c[1].getSerialNumber() + " ok");
            } catch (Exception e) {
                System.out.println("verify " + c[0].getSerialNumber() + " with " + c[1].getSerialNumber() + ": "
                        + e.getClass().getName());
            }
        }
        byte[] leafDer = leaf.getEncoded();
        leafDer[leafDer.length - 5] ^= 1;
        try {
            ((X509Certificate) cf.generateCertificate(new ByteArrayInputStream(leafDer))).verify(ca.getPublicKey());
            System.out.println("damaged signature verified");
        } catch (java.security.SignatureException e) {
            System.out.println("damaged signature: " + e.getClass().getName());
        }
        // a certificate travels through serialization as its encoding
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        java.io.ObjectOutputStream oos = new java.io.ObjectOutputStream(bytes);
        oos.writeObject(ca);
        oos.close();
        Object back = new java.io.ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
        System.out.println("serialized " + (back instanceof X509Certificate) + " " + back.equals(ca));
        // bad input: truncated, garbage, absurd lengths, broken PEM
        byte[] der = read("rsa-ca.der");
        byte[] pem = read("rsa-ca.pem");
        List<byte[]> bad = new ArrayList<byte[]>();
        bad.add(new byte[0]);
        bad.add(new byte[] {0x30});
        bad.add(java.util.Arrays.copyOf(der, 4));
        bad.add(java.util.Arrays.copyOf(der, der.length / 2));
        bad.add(java.util.Arrays.copyOf(der, der.length - 1));
        bad.add(new byte[] {0x30, (byte) 0x84, 0x7f, (byte) 0xff, (byte) 0xff, (byte) 0xff, 0x30, 0x00});
        bad.add(new byte[] {0x30, (byte) 0x84, 0x10, 0, 0, 0, 0x30, 0x00});
        bad.add(new byte[] {0x30, 0x03, 0x02, 0x01, 0x01});
        bad.add("garbage that is not a certificate".getBytes("US-ASCII"));
        bad.add(java.util.Arrays.copyOf(pem, pem.length - 30));
        bad.add(new String(pem, "US-ASCII").replace('M', '*').getBytes("US-ASCII"));
        byte[] flipped = der.clone();
        flipped[6] = 0x05;    // the TBS certificate's tag becomes NULL
        bad.add(flipped);
        byte[] inner = der.clone();
        inner[5] = (byte) 0xff;   // the TBS length runs past the end of the certificate
        bad.add(inner);
        for (int i = 0; i < bad.size(); i++) {
            try {
                cf.generateCertificate(new ByteArrayInputStream(bad.get(i)));
                System.out.println("bad " + i + " accepted");
            } catch (java.security.cert.CertificateException e) {
                System.out.println("bad " + i + " " + e.getClass().getName());
            }
        }
    }
}
