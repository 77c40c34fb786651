// Code signers and time stamps over certificate paths, code sources made from signers or from
// certificates (chains split back into signers), and their serialized forms against the host's.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.net.URL;
import java.security.CodeSigner;
import java.security.CodeSource;
import java.security.MessageDigest;
import java.security.Timestamp;
import java.security.cert.CertPath;
import java.security.cert.Certificate;
import java.security.cert.CertificateFactory;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Date;
import java.util.List;

public class ApiCodeSigners {
    static CertificateFactory cf;

    static Certificate cert(String name) throws Exception {
        FileInputStream in = new FileInputStream("certs/pkix/" + name + ".pem");
        try {
            return cf.generateCertificate(in);
        } finally {
            in.close();
        }
    }

    static CertPath path(String... names) throws Exception {
        List<Certificate> list = new ArrayList<Certificate>();
        for (String n : names) {
            list.add(cert(n));
        }
        return cf.generateCertPath(list);
    }

    static byte[] serialize(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static Object deserialize(byte[] b) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(b)).readObject();
    }

    static String digest(byte[] b) throws Exception {
        StringBuilder s = new StringBuilder();
        for (byte x : MessageDigest.getInstance("SHA-1").digest(b)) {
            s.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return s.toString();
    }

    static String subjects(CodeSigner[] signers) {
        if (signers == null) {
            return "null";
        }
        StringBuilder s = new StringBuilder();
        for (CodeSigner signer : signers) {
            s.append(signer.getSignerCertPath().getCertificates().size()).append(signer.getTimestamp() != null ? "t" : "")
                    .append(' ');
        }
        return s.toString().trim();
    }

    public static void main(String[] args) throws Exception {
        cf = CertificateFactory.getInstance("X.509");
        CertPath signerPath = path("leaf", "inter");
        CertPath tsaPath = path("other-leaf", "other-inter");
        Date when = new Date(1234567890123L);
        Timestamp stamp = new Timestamp(when, tsaPath);
        when.setTime(0);
        System.out.println("timestamp kept " + stamp.getTimestamp().getTime() + " path " + (stamp.getSignerCertPath() == tsaPath));
        stamp.getTimestamp().setTime(1);
        System.out.println("copy returned " + stamp.getTimestamp().getTime());
        Timestamp same = new Timestamp(new Date(1234567890123L), path("other-leaf", "other-inter"));
        System.out.println("timestamp equals " + stamp.equals(same) + " hash " + (stamp.hashCode() == same.hashCode())
                + " other time " + stamp.equals(new Timestamp(new Date(1), tsaPath)));
        System.out.println("timestamp text " + stamp.toString().startsWith("(timestamp: ") + " "
                + stamp.toString().contains("TSA: "));

        CodeSigner plain = new CodeSigner(signerPath, null);
        CodeSigner stamped = new CodeSigner(signerPath, stamp);
        System.out.println("signer equals " + plain.equals(new CodeSigner(path("leaf", "inter"), null)) + " "
                + plain.equals(stamped) + " " + stamped.equals(new CodeSigner(signerPath, same)) + " hash "
                + (stamped.hashCode() == new CodeSigner(signerPath, same).hashCode()));
        System.out.println("signer text " + plain.toString().startsWith("(Signer: ") + " "
                + stamped.toString().contains("timestamp: ") + " " + plain.toString().contains("timestamp"));
        String[] nulls = {"signer", "timestamp date", "timestamp path"};
        for (int i = 0; i < nulls.length; i++) {
            try {
                if (i == 0) {
                    new CodeSigner(null, stamp);
                } else if (i == 1) {
                    new Timestamp(null, tsaPath);
                } else {
                    new Timestamp(when, null);
                }
                System.out.println(nulls[i] + " null: accepted");
            } catch (NullPointerException e) {
                System.out.println(nulls[i] + " null: NullPointerException");
            }
        }

        URL url = new URL("file:/opt/app/lib/a.jar");
        CodeSource bySigners = new CodeSource(url, new CodeSigner[] {stamped, new CodeSigner(path("root"), null)});
        System.out.println("from signers: certificates " + bySigners.getCertificates().length + " signers "
                + subjects(bySigners.getCodeSigners()));
        CodeSource byCerts = new CodeSource(url, bySigners.getCertificates());
        System.out.println("from certificates: signers " + subjects(byCerts.getCodeSigners()) + " equal "
                + byCerts.equals(bySigners) + " " + bySigners.equals(byCerts));
        Certificate[] mixed = {cert("root"), cert("leaf"), cert("inter"), cert("other-leaf")};
        System.out.println("split " + subjects(new CodeSource(url, mixed).getCodeSigners()) + " none "
                + subjects(new CodeSource(url, (Certificate[]) null).getCodeSigners()) + " "
                + new CodeSource(url, (CodeSigner[]) null).getCertificates());
        CodeSigner[] got = bySigners.getCodeSigners();
        got[0] = null;
        System.out.println("signers copied " + (bySigners.getCodeSigners()[0] != null));

        // the digests compare the forms with the host's; sources without a location keep
        // java.net.URL's own form out of them
        Object[] values = {stamp, stamped, plain, new CodeSource(null, bySigners.getCodeSigners()),
            new CodeSource(null, bySigners.getCertificates()), new CodeSource(null, (Certificate[]) null), bySigners};
        for (Object v : values) {
            byte[] bytes = serialize(v);
            Object back = deserialize(bytes);
            String extra = "";
            if (back instanceof CodeSource) {
                CodeSource c = (CodeSource) back;
                extra = " certificates " + (c.getCertificates() == null ? "null"
                        : "" + Arrays.equals(c.getCertificates(), ((CodeSource) v).getCertificates()))
                        + " signers " + subjects(c.getCodeSigners());
            }
            boolean located = v instanceof CodeSource && ((CodeSource) v).getLocation() != null;
            System.out.println(v.getClass().getSimpleName() + " serial " + (located ? "" : digest(bytes))
                    + " back equal " + v.equals(back) + extra);
        }
    }
}
