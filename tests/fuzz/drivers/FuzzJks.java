// Driver of the jks fuzz target: the input as a JKS key store, loaded without a password (no
// integrity check, so the entries of a changed store are still read) and with the seeds' store
// password; every entry is read back (certificates, chains, dates, keys with the seeds' key
// passwords) and the store written again, which must load as a store with the same aliases.
// Malformed input is refused with IOException or a security exception; anything else that
// escapes is a finding.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.security.GeneralSecurityException;
import java.security.Key;
import java.security.KeyStore;
import java.security.cert.Certificate;
import java.util.Enumeration;

public class FuzzJks {
    private static final char[][] PASSWORDS = {"hoststore52".toCharArray(), "hostkey52".toCharArray()};

    public static void fuzz(byte[] data) throws Exception {
        read(data, null);
        read(data, PASSWORDS[0]);
    }

    private static void read(byte[] data, char[] password) throws Exception {
        KeyStore store = KeyStore.getInstance("JKS");
        try {
            store.load(new ByteArrayInputStream(data), password);
        } catch (IOException e) {
            return;
        } catch (GeneralSecurityException e) {
            return;
        }
        int size = store.size();
        int seen = 0;
        for (Enumeration<String> aliases = store.aliases(); aliases.hasMoreElements(); seen++) {
            entry(store, aliases.nextElement());
        }
        if (seen != size) {
            throw new AssertionError("size " + size + " but " + seen + " aliases");
        }
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        store.store(out, PASSWORDS[0]);
        KeyStore again = KeyStore.getInstance("JKS");
        again.load(new ByteArrayInputStream(out.toByteArray()), PASSWORDS[0]);
        if (again.size() != size) {
            throw new AssertionError("stored " + size + " entries, read back " + again.size());
        }
        for (Enumeration<String> aliases = store.aliases(); aliases.hasMoreElements();) {
            String alias = aliases.nextElement();
            if (!again.containsAlias(alias)) {
                throw new AssertionError("alias lost: " + alias);
            }
        }
    }

    private static void entry(KeyStore store, String alias) throws Exception {
        store.getCreationDate(alias);
        store.isCertificateEntry(alias);
        Certificate certificate = store.getCertificate(alias);
        if (certificate != null) {
            store.getCertificateAlias(certificate);
            certificate.toString();
        }
        Certificate[] chain = store.getCertificateChain(alias);
        if (chain != null) {
            for (Certificate c : chain) {
                if (c != null) {
                    c.hashCode();
                }
            }
        }
        if (!store.isKeyEntry(alias)) {
            return;
        }
        for (char[] password : PASSWORDS) {
            try {
                Key key = store.getKey(alias, password);
                if (key != null) {
                    key.getAlgorithm();
                    key.getFormat();
                    key.getEncoded();
                }
            } catch (GeneralSecurityException e) {
                // wrong password, or a key this library cannot read
            }
        }
    }
}
