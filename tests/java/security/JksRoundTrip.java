// A JKS store written and read back by the same VM: key entries with their own passwords, a
// trusted certificate, aliases in any case, the integrity check of the store password, and the
// errors of the KeyStore API for entries a JKS store cannot hold.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.security.Key;
import java.security.KeyStore;
import java.security.KeyStoreException;
import java.security.PrivateKey;
import java.security.UnrecoverableKeyException;
import java.security.cert.Certificate;
import java.security.cert.X509Certificate;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import javax.crypto.spec.SecretKeySpec;

public class JksRoundTrip {
    static KeyStore load(byte[] store, String password) throws Exception {
        KeyStore ks = KeyStore.getInstance("JKS");
        ks.load(new ByteArrayInputStream(store), password == null ? null : password.toCharArray());
        return ks;
    }

    static String tryLoad(byte[] store, String password) {
        try {
            return "loaded " + load(store, password).size();
        } catch (IOException e) {
            return "IOException: " + e.getMessage();
        } catch (Exception e) {
            return e.getClass().getName();
        }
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

    static byte[] store(KeyStore ks, String password) throws Exception {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        ks.store(out, password.toCharArray());
        return out.toByteArray();
    }

    static void expectFailure(String what, Runnable action) {
        try {
            action.run();
            System.out.println(what + ": accepted");
        } catch (RuntimeException e) {
            Throwable t = e.getCause() != null && e instanceof IllegalStateException ? e.getCause() : e;
            System.out.println(what + ": " + t.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        // keys and certificates from the keytool store
        KeyStore source = load(read("host.jks"), "hoststore52");
        final PrivateKey rsa = (PrivateKey) source.getKey("mykey", "hostkey52".toCharArray());
        final Certificate[] rsaChain = source.getCertificateChain("mykey");
        final PrivateKey dsa = (PrivateKey) source.getKey("dsakey", "hoststore52".toCharArray());
        final Certificate[] dsaChain = source.getCertificateChain("dsakey");
        final Certificate root = source.getCertificate("root");

        final KeyStore ks = KeyStore.getInstance("JKS");
        try {
            ks.aliases();
        } catch (KeyStoreException e) {
            System.out.println("before load: " + e.getMessage());
        }
        ks.load(null, null);
        System.out.println("empty " + ks.size());
        ks.setKeyEntry("Signer", rsa, "keypw1".toCharArray(), rsaChain);
        ks.setEntry("DSA", new KeyStore.PrivateKeyEntry(dsa, dsaChain),
                new KeyStore.PasswordProtection("keypw2".toCharArray()));
        ks.setCertificateEntry("root", root);
        System.out.println("aliases " + sorted(ks) + " contains SIGNER " + ks.containsAlias("SIGNER"));

        // what a JKS store refuses
        String[] refusals = {"secret key", "certificate over a key entry", "key without chain", "mismatched entry",
            "store without password"};
        for (int i = 0; i < refusals.length; i++) {
            final int which = i;
            expectFailure(refusals[i], new Runnable() {
                public void run() {
                    try {
                        switch (which) {
                        case 0:
                            ks.setKeyEntry("secret", new SecretKeySpec(new byte[16], "AES"), "pw".toCharArray(), null);
                            break;
                        case 1:
                            ks.setCertificateEntry("signer", root);
                            break;
                        case 2:
                            ks.setKeyEntry("nochain", rsa, "pw".toCharArray(), new Certificate[0]);
                            break;
                        case 3:
                            new KeyStore.PrivateKeyEntry(dsa, rsaChain);
                            break;
                        default:
                            ks.store(new ByteArrayOutputStream(), null);
                            break;
                        }
                    } catch (Exception e) {
                        throw new IllegalStateException(e);
                    }
                }
            });
        }
        System.out.println("aliases after refusals " + sorted(ks));

        // written, then read back with the store password
        byte[] bytes = store(ks, "storepw");
        System.out.println("header " + bytes[3] + " version " + bytes[7] + " count " + bytes[11]);
        KeyStore back = load(bytes, "storepw");
        System.out.println("read back " + sorted(back));
        String[][] keys = {{"signer", "keypw1"}, {"dsa", "keypw2"}};
        for (String[] k : keys) {
            Key key = back.getKey(k[0], k[1].toCharArray());
            Certificate[] chain = back.getCertificateChain(k[0]);
            System.out.println(k[0] + " " + key.getAlgorithm() + " same key "
                    + Arrays.equals(key.getEncoded(), ks.getKey(k[0], k[1].toCharArray()).getEncoded())
                    + " chain " + chain.length + " " + ((X509Certificate) chain[0]).getSubjectX500Principal()
                    + " dated " + back.getCreationDate(k[0]).equals(ks.getCreationDate(k[0])));
            try {
                back.getKey(k[0], "keypw3".toCharArray());
                System.out.println("  wrong key password accepted");
            } catch (UnrecoverableKeyException e) {
                System.out.println("  wrong key password: UnrecoverableKeyException");
            }
        }
        System.out.println("root " + back.isCertificateEntry("root") + " " + back.getCertificate("root").equals(root)
                + " alias " + back.getCertificateAlias(root) + " chain " + back.getCertificateChain("root"));

        // the store password guards the integrity of the whole file
        System.out.println("wrong store password: " + tryLoad(bytes, "storepx"));
        System.out.println("no store password: " + tryLoad(bytes, null));
        byte[] digest = bytes.clone();
        digest[digest.length - 3] ^= 0x40;
        System.out.println("digest changed: " + tryLoad(digest, "storepw"));
        byte[] date = bytes.clone();
        date[12 + 4 + 2 + ((bytes[16] & 0xff) << 8 | (bytes[17] & 0xff)) + 7] ^= 1;
        System.out.println("date changed: " + tryLoad(date, "storepw"));
        System.out.println("date changed, no password: " + tryLoad(date, null));

        // an empty store's bytes are all fixed, so its digest shows the integrity rule itself
        KeyStore empty = KeyStore.getInstance("JKS");
        empty.load(null, null);
        String[] passwords = {"", "changeit", "\u00e9t\u00e9\u20ac"};
        for (String pw : passwords) {
            StringBuilder hex = new StringBuilder();
            for (byte b : store(empty, pw)) {
                hex.append(Character.forDigit((b >> 4) & 15, 16)).append(Character.forDigit(b & 15, 16));
            }
            System.out.println("empty store, password of " + pw.length() + ": " + hex);
        }

        // deleting an entry and storing again
        back.deleteEntry("DSA");
        KeyStore again = load(store(back, "other"), "other");
        System.out.println("after delete " + sorted(again) + " key " + again.isKeyEntry("signer"));
    }

    static List<String> sorted(KeyStore ks) throws Exception {
        List<String> list = Collections.list(ks.aliases());
        Collections.sort(list);
        return list;
    }
}
