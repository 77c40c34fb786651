// A JKS key store written by the host's keytool (tools/reference/gen_security_certs.sh), loaded
// with its store password: its entries, keys recovered with their passwords,
// UnrecoverableKeyException for wrong ones, a wrong store password, and truncated and absurd stores.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.security.Key;
import java.security.KeyStore;
import java.security.MessageDigest;
import java.security.PrivateKey;
import java.security.Signature;
import java.security.UnrecoverableKeyException;
import java.security.cert.Certificate;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public class JksHostStore {
    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return s.toString();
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

    static List<String> aliases(KeyStore ks) throws Exception {
        List<String> list = Collections.list(ks.aliases());
        Collections.sort(list);
        return list;
    }

    /** Whether the private key signs what the certificate's public key verifies. */
    static boolean matches(PrivateKey key, Certificate cert) throws Exception {
        Signature s = Signature.getInstance("SHA1with" + key.getAlgorithm());
        s.initSign(key);
        byte[] data = "the quick brown fox".getBytes("US-ASCII");
        s.update(data);
        byte[] sig = s.sign();
        Signature v = Signature.getInstance("SHA1with" + key.getAlgorithm());
        v.initVerify(cert.getPublicKey());
        v.update(data);
        return v.verify(sig);
    }

    static String load(byte[] store, char[] password) {
        try {
            KeyStore ks = KeyStore.getInstance("JKS");
            ks.load(new ByteArrayInputStream(store), password);
            return "loaded " + ks.size();
        } catch (IOException e) {
            return "IOException" + (e.getMessage() != null && e.getMessage().startsWith("Keystore was tampered")
                    ? ": " + e.getMessage() : "");
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    public static void main(String[] args) throws Exception {
        byte[] store = read("host.jks");
        KeyStore ks = KeyStore.getInstance("JKS");
        System.out.println("type " + ks.getType());
        try {
            ks.size();
        } catch (java.security.KeyStoreException e) {
            System.out.println("before load: " + e.getMessage());
        }
        ks.load(new ByteArrayInputStream(store), "hoststore52".toCharArray());
        System.out.println("size " + ks.size() + " aliases " + aliases(ks));
        for (String alias : aliases(ks)) {
            System.out.println(alias + ": key " + ks.isKeyEntry(alias) + " cert " + ks.isCertificateEntry(alias)
                    + " private " + ks.entryInstanceOf(alias, KeyStore.PrivateKeyEntry.class)
                    + " trusted " + ks.entryInstanceOf(alias, KeyStore.TrustedCertificateEntry.class)
                    + " dated " + (ks.getCreationDate(alias).getTime() > 1000000000000L));
            Certificate[] chain = ks.getCertificateChain(alias);
            System.out.println("  chain " + (chain == null ? "null" : String.valueOf(chain.length)));
            X509Certificate c = (X509Certificate) ks.getCertificate(alias);
            System.out.println("  certificate " + c.getSubjectX500Principal() + " serial " + c.getSerialNumber());
            System.out.println("  alias of certificate " + ks.getCertificateAlias(c));
        }
        System.out.println("case-insensitive " + ks.containsAlias("MyKey") + " " + ks.isKeyEntry("ROOT"));
        System.out.println("missing " + ks.getKey("nothing", "x".toCharArray()) + " " + ks.getCertificate("nothing") + " "
                + ks.getCertificateChain("root") + " " + ks.getKey("root", "x".toCharArray()));

        // keys with their own passwords; the recovered encoding is the PKCS#8 that keytool wrote
        String[][] keys = {{"mykey", "hostkey52"}, {"dsakey", "hoststore52"}};
        for (String[] k : keys) {
            Key key = ks.getKey(k[0], k[1].toCharArray());
            System.out.println(k[0] + " " + key.getAlgorithm() + " " + key.getFormat() + " "
                    + hex(MessageDigest.getInstance("SHA-1").digest(key.getEncoded())) + " matches certificate "
                    + matches((PrivateKey) key, ks.getCertificate(k[0])));
            KeyStore.PrivateKeyEntry entry = (KeyStore.PrivateKeyEntry) ks.getEntry(k[0],
                    new KeyStore.PasswordProtection(k[1].toCharArray()));
            System.out.println("  entry " + entry.getPrivateKey().equals(key) + " " + entry.getCertificateChain().length);
        }
        String[][] wrong = {{"mykey", "hoststore52"}, {"mykey", ""}, {"dsakey", "hostkey52"}};
        for (String[] k : wrong) {
            try {
                ks.getKey(k[0], k[1].toCharArray());
                System.out.println("wrong key password accepted");
            } catch (UnrecoverableKeyException e) {
                System.out.println("wrong key password for " + k[0] + ": UnrecoverableKeyException");
            }
        }
        KeyStore.TrustedCertificateEntry trusted = (KeyStore.TrustedCertificateEntry) ks.getEntry("root", null);
        System.out.println("trusted " + ((X509Certificate) trusted.getTrustedCertificate()).getSerialNumber());

        // the store password, and damaged and absurd stores
        String[] storePasswords = {"hoststore52", "hoststore5", "hostkey52", ""};
        for (String pw : storePasswords) {
            System.out.println("store password '" + pw + "': " + load(store, pw.toCharArray()));
        }
        int[] cuts = {0, 3, 8, 12, 20, 100, store.length / 2, store.length - 21};
        for (int cut : cuts) {
            System.out.println("cut at " + cut + ": " + load(java.util.Arrays.copyOf(store, cut), null));
        }
        byte[] magic = store.clone();
        magic[0] = 0;
        System.out.println("bad magic: " + load(magic, null));
        byte[][] absurd = {
            // two billion entries in a store with none
            {(byte) 0xfe, (byte) 0xed, (byte) 0xfe, (byte) 0xed, 0, 0, 0, 2, 0x7f, (byte) 0xff, (byte) 0xff, (byte) 0xff},
            // a key entry whose key claims 2 GB
            {(byte) 0xfe, (byte) 0xed, (byte) 0xfe, (byte) 0xed, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 'a',
                0, 0, 0, 0, 0, 0, 0, 0, 0x7f, (byte) 0xff, (byte) 0xff, (byte) 0xf0, 1, 2, 3},
            // a trusted certificate that claims 2 GB
            {(byte) 0xfe, (byte) 0xed, (byte) 0xfe, (byte) 0xed, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 1, 'a',
                0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 'X', '.', '5', '0', '9', 0x7f, (byte) 0xff, (byte) 0xff, (byte) 0xf0, 1},
            // an unknown entry tag
            {(byte) 0xfe, (byte) 0xed, (byte) 0xfe, (byte) 0xed, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 9, 0, 1, 'a',
                0, 0, 0, 0, 0, 0, 0, 0},
        };
        for (byte[] a : absurd) {
            System.out.println("absurd: " + load(a, null));
        }
    }
}
