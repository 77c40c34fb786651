// Certification paths through CertificateFactory: made from a list, the encodings "PkiPath"
// (default) and "PKCS7" written and read back, openssl's PKCS #7 bundles (DER and PEM) read as
// paths, serialization, equality, and the errors for unknown encodings, foreign certificates
// and malformed input. Fixtures: tools/reference/gen_certpath_certs.sh.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.security.MessageDigest;
import java.security.PublicKey;
import java.security.cert.CertPath;
import java.security.cert.Certificate;
import java.security.cert.CertificateFactory;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

public class CertPathEncodings {
    static String sha1(byte[] b) throws Exception {
        StringBuilder s = new StringBuilder();
        for (byte x : MessageDigest.getInstance("SHA-1").digest(b)) {
            s.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return s.toString();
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

    static String subjects(CertPath p) {
        StringBuilder b = new StringBuilder();
        for (Certificate c : p.getCertificates()) {
            b.append(b.length() == 0 ? "" : " <- ").append(((X509Certificate) c).getSubjectX500Principal().getName());
        }
        return p.getType() + " " + p.getCertificates().size() + ": " + b;
    }

    static void attempt(String name, Action a) {
        try {
            System.out.println(name + ": " + a.run());
        } catch (Exception e) {
            System.out.println(name + ": " + e.getClass().getName());
        }
    }

    interface Action {
        Object run() throws Exception;
    }

    public static void main(String[] args) throws Exception {
        final CertificateFactory cf = CertificateFactory.getInstance("X.509");
        List<X509Certificate> chain = new ArrayList<X509Certificate>();
        for (String n : new String[] {"leaf", "inter", "root"}) {
            chain.add((X509Certificate) cf.generateCertificate(new ByteArrayInputStream(read(n + ".pem"))));
        }
        StringBuilder enc = new StringBuilder();
        for (Iterator<String> i = cf.getCertPathEncodings(); i.hasNext();) {
            enc.append(i.next()).append(' ');
        }
        System.out.println("factory encodings: " + enc);

        final CertPath path = cf.generateCertPath(chain);
        System.out.println(subjects(path));
        enc.setLength(0);
        for (Iterator<String> i = path.getEncodings(); i.hasNext();) {
            enc.append(i.next()).append(' ');
        }
        System.out.println("path encodings: " + enc);
        String[] lines = path.toString().split("\n");
        System.out.println("toString starts: [" + lines[0] + "] " + lines[1] + " " + lines[2] + " " + lines[3]);

        byte[] pkiPath = path.getEncoded();
        System.out.println("default = PkiPath: " + sha1(pkiPath).equals(sha1(path.getEncoded("PkiPath")))
                + " " + sha1(pkiPath));
        CertPath back = cf.generateCertPath(new ByteArrayInputStream(pkiPath));
        System.out.println("PkiPath back: " + subjects(back) + " equals " + back.equals(path) + " hash "
                + (back.hashCode() == path.hashCode()));
        back = cf.generateCertPath(new ByteArrayInputStream(pkiPath), "PkiPath");
        System.out.println("PkiPath named: " + back.equals(path));

        byte[] pkcs7 = path.getEncoded("PKCS7");
        System.out.println("PKCS7: " + sha1(pkcs7));
        back = cf.generateCertPath(new ByteArrayInputStream(pkcs7), "PKCS7");
        System.out.println("PKCS7 back: " + subjects(back) + " equals " + back.equals(path));
        System.out.println("PKCS7 through generateCertificates: "
                + cf.generateCertificates(new ByteArrayInputStream(pkcs7)).size());

        CertPath fromOpenssl = cf.generateCertPath(new ByteArrayInputStream(read("chain.p7b")), "PKCS7");
        System.out.println("openssl DER bundle: " + subjects(fromOpenssl) + " equals " + fromOpenssl.equals(path));
        CertPath fromPem = cf.generateCertPath(new ByteArrayInputStream(read("chain-crl.p7b.pem")), "PKCS7");
        System.out.println("openssl PEM bundle: " + subjects(fromPem) + " equals " + fromPem.equals(path));

        CertPath shorter = cf.generateCertPath(chain.subList(0, 2));
        System.out.println("shorter: " + subjects(shorter) + " equals " + shorter.equals(path));
        CertPath empty = cf.generateCertPath(new ArrayList<Certificate>());
        System.out.println("empty: " + subjects(empty) + " PkiPath " + sha1(empty.getEncoded()));
        System.out.println("empty back: " + cf.generateCertPath(new ByteArrayInputStream(empty.getEncoded()))
                .getCertificates().size());

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(path);
        out.close();
        Object read = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
        System.out.println("serialized: " + (read instanceof CertPath) + " equals " + read.equals(path) + " form "
                + sha1(bytes.toByteArray()));

        attempt("list immutable", new Action() {
            public Object run() {
                ((List<Certificate>) path.getCertificates()).remove(0);
                return "removed";
            }
        });
        attempt("unknown encoding to write", new Action() {
            public Object run() throws Exception {
                return path.getEncoded("PEM").length;
            }
        });
        final byte[] der = pkiPath;
        attempt("unknown encoding to read", new Action() {
            public Object run() throws Exception {
                return cf.generateCertPath(new ByteArrayInputStream(der), "X509").getCertificates().size();
            }
        });
        attempt("PKCS7 read as PkiPath", new Action() {
            public Object run() throws Exception {
                return cf.generateCertPath(new ByteArrayInputStream(read("chain.p7b"))).getCertificates().size();
            }
        });
        attempt("truncated PkiPath", new Action() {
            public Object run() throws Exception {
                byte[] t = new byte[der.length / 2];
                System.arraycopy(der, 0, t, 0, t.length);
                return cf.generateCertPath(new ByteArrayInputStream(t)).getCertificates().size();
            }
        });
        attempt("PkiPath of garbage", new Action() {
            public Object run() throws Exception {
                return cf.generateCertPath(new ByteArrayInputStream(new byte[] {0x30, 3, 2, 1, 0}))
                        .getCertificates().size();
            }
        });
        attempt("empty stream", new Action() {
            public Object run() throws Exception {
                return cf.generateCertPath(new ByteArrayInputStream(new byte[0])).getCertificates().size();
            }
        });
        attempt("foreign certificate", new Action() {
            public Object run() throws Exception {
                List<Certificate> list = new ArrayList<Certificate>();
                list.add(new Certificate("Other") {
                    public byte[] getEncoded() {
                        return new byte[0];
                    }

                    public void verify(PublicKey key) {
                    }

                    public void verify(PublicKey key, String provider) {
                    }

                    public String toString() {
                        return "other";
                    }

                    public PublicKey getPublicKey() {
                        return null;
                    }
                });
                return cf.generateCertPath(list).getCertificates().size();
            }
        });
    }
}
