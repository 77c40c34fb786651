/*
 * KeyStore "JKS". File layout (big-endian): magic 0xFEEDFEED, version 2 (1 is read too),
 * entry count, then per entry a tag (1 private key, 2 trusted certificate), the alias
 * (modified UTF-8 with a 16-bit length), the creation time in milliseconds, and
 *   tag 1: protected key length and bytes, chain length, per certificate its type (absent in
 *          version 1), encoding length and bytes;
 *   tag 2: certificate type (absent in version 1), encoding length and bytes;
 * and last a SHA-1 digest of the password (UTF-16BE), the bytes "Mighty Aphrodite" and everything
 * before it. A private key is kept as an EncryptedPrivateKeyInfo of the key-protection
 * algorithm (see KeyProtector). Aliases are case-insensitive and kept in lower case.
 */
package norq.security.provider;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.security.Key;
import java.security.KeyFactory;
import java.security.KeyStoreException;
import java.security.KeyStoreSpi;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.PrivateKey;
import java.security.UnrecoverableKeyException;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.security.cert.CertificateFactory;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.PKCS8EncodedKeySpec;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Date;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.Locale;
import java.util.Map;
import norq.security.der.AlgorithmId;
import norq.security.der.DerValue;

public final class JKSKeyStore extends KeyStoreSpi {
    private static final int MAGIC = 0xfeedfeed;
    private static final int VERSION_1 = 1;
    private static final int VERSION_2 = 2;
    private static final int TAG_PRIVATE_KEY = 1;
    private static final int TAG_TRUSTED_CERT = 2;
    private static final int DIGEST_LENGTH = 20;

    private static final class KeyEntry {
        final long date;
        final byte[] protectedKey;     // EncryptedPrivateKeyInfo
        final Certificate[] chain;

        KeyEntry(long date, byte[] protectedKey, Certificate[] chain) {
            this.date = date;
            this.protectedKey = protectedKey;
            this.chain = chain;
        }
    }

    private static final class CertEntry {
        final long date;
        final Certificate cert;

        CertEntry(long date, Certificate cert) {
            this.date = date;
            this.cert = cert;
        }
    }

    private final Map<String, Object> entries = new LinkedHashMap<String, Object>();

    private static String key(String alias) {
        return alias.toLowerCase(Locale.ENGLISH);
    }

    public synchronized Key engineGetKey(String alias, char[] password)
            throws NoSuchAlgorithmException, UnrecoverableKeyException {
        Object e = entries.get(key(alias));
        if (!(e instanceof KeyEntry)) {
            return null;
        }
        if (password == null) {
            throw new UnrecoverableKeyException("Password must not be null");
        }
        byte[] pkcs8 = KeyProtector.recover(((KeyEntry) e).protectedKey, password);
        String algorithm;
        try {
            DerValue[] info = new DerValue(pkcs8).getSequence();
            if (info.length < 3) {
                throw new IOException("Bad private key info");
            }
            algorithm = AlgorithmId.parse(info[1]).getName();
        } catch (IOException ex) {
            throw unrecoverable("Bad private key encoding: " + ex.getMessage(), ex);
        }
        try {
            return KeyFactory.getInstance(algorithm).generatePrivate(new PKCS8EncodedKeySpec(pkcs8));
        } catch (InvalidKeySpecException ex) {
            throw unrecoverable("Bad private key encoding: " + ex.getMessage(), ex);
        }
    }

    static UnrecoverableKeyException unrecoverable(String message, Throwable cause) {
        UnrecoverableKeyException u = new UnrecoverableKeyException(message);
        u.initCause(cause);
        return u;
    }

    public synchronized Certificate[] engineGetCertificateChain(String alias) {
        Object e = entries.get(key(alias));
        return e instanceof KeyEntry ? ((KeyEntry) e).chain.clone() : null;
    }

    public synchronized Certificate engineGetCertificate(String alias) {
        Object e = entries.get(key(alias));
        if (e instanceof KeyEntry) {
            Certificate[] chain = ((KeyEntry) e).chain;
            return chain.length > 0 ? chain[0] : null;
        }
        return e instanceof CertEntry ? ((CertEntry) e).cert : null;
    }

    public synchronized Date engineGetCreationDate(String alias) {
        Object e = entries.get(key(alias));
        if (e instanceof KeyEntry) {
            return new Date(((KeyEntry) e).date);
        }
        return e instanceof CertEntry ? new Date(((CertEntry) e).date) : null;
    }

    public synchronized void engineSetKeyEntry(String alias, Key key, char[] password, Certificate[] chain)
            throws KeyStoreException {
        if (!(key instanceof PrivateKey)) {
            throw new KeyStoreException("Cannot store non-PrivateKeys");
        }
        if (password == null) {
            throw new KeyStoreException("Password must not be null");
        }
        if (chain == null || chain.length == 0) {
            throw new KeyStoreException("Private key must be accompanied by certificate chain");
        }
        byte[] encoded = key.getEncoded();
        if (encoded == null || !"PKCS#8".equalsIgnoreCase(key.getFormat())) {
            throw new KeyStoreException("Cannot store a private key that is not PKCS#8-encoded");
        }
        byte[] protectedKey = KeyProtector.protect(encoded, password);
        entries.put(key(alias), new KeyEntry(System.currentTimeMillis(), protectedKey, chain.clone()));
    }

    public synchronized void engineSetKeyEntry(String alias, byte[] key, Certificate[] chain) throws KeyStoreException {
        try {
            KeyProtector.parse(key);
        } catch (IOException e) {
            throw new KeyStoreException("key is not encoded as EncryptedPrivateKeyInfo");
        }
        Certificate[] copy = chain == null ? new Certificate[0] : chain.clone();
        entries.put(key(alias), new KeyEntry(System.currentTimeMillis(), key.clone(), copy));
    }

    public synchronized void engineSetCertificateEntry(String alias, Certificate cert) throws KeyStoreException {
        if (entries.get(key(alias)) instanceof KeyEntry) {
            throw new KeyStoreException("Cannot overwrite own certificate");
        }
        if (cert == null) {
            throw new KeyStoreException("Cannot store a null certificate");
        }
        entries.put(key(alias), new CertEntry(System.currentTimeMillis(), cert));
    }

    public synchronized void engineDeleteEntry(String alias) {
        entries.remove(key(alias));
    }

    public synchronized Enumeration<String> engineAliases() {
        return Collections.enumeration(new ArrayList<String>(entries.keySet()));
    }

    public synchronized boolean engineContainsAlias(String alias) {
        return entries.containsKey(key(alias));
    }

    public synchronized int engineSize() {
        return entries.size();
    }

    public synchronized boolean engineIsKeyEntry(String alias) {
        return entries.get(key(alias)) instanceof KeyEntry;
    }

    public synchronized boolean engineIsCertificateEntry(String alias) {
        return entries.get(key(alias)) instanceof CertEntry;
    }

    public synchronized String engineGetCertificateAlias(Certificate cert) {
        for (Map.Entry<String, Object> e : entries.entrySet()) {
            Object v = e.getValue();
            Certificate c = v instanceof CertEntry ? ((CertEntry) v).cert
                    : ((KeyEntry) v).chain.length > 0 ? ((KeyEntry) v).chain[0] : null;
            if (c != null && c.equals(cert)) {
                return e.getKey();
            }
        }
        return null;
    }

    public synchronized void engineStore(OutputStream stream, char[] password)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        if (password == null) {
            throw new IllegalArgumentException("password can't be null");
        }
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bytes);
        out.writeInt(MAGIC);
        out.writeInt(VERSION_2);
        out.writeInt(entries.size());
        for (Map.Entry<String, Object> e : entries.entrySet()) {
            Object v = e.getValue();
            if (v instanceof KeyEntry) {
                KeyEntry k = (KeyEntry) v;
                out.writeInt(TAG_PRIVATE_KEY);
                out.writeUTF(e.getKey());
                out.writeLong(k.date);
                out.writeInt(k.protectedKey.length);
                out.write(k.protectedKey);
                out.writeInt(k.chain.length);
                for (Certificate c : k.chain) {
                    writeCertificate(out, c);
                }
            } else {
                CertEntry c = (CertEntry) v;
                out.writeInt(TAG_TRUSTED_CERT);
                out.writeUTF(e.getKey());
                out.writeLong(c.date);
                writeCertificate(out, c.cert);
            }
        }
        out.flush();
        byte[] body = bytes.toByteArray();
        stream.write(body);
        stream.write(integrityDigest(password, body, body.length));
        stream.flush();
    }

    private static void writeCertificate(DataOutputStream out, Certificate c) throws IOException, CertificateException {
        byte[] encoded = c.getEncoded();
        out.writeUTF(c.getType());
        out.writeInt(encoded.length);
        out.write(encoded);
    }

    public synchronized void engineLoad(InputStream stream, char[] password)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        if (stream == null) {
            entries.clear();
            return;
        }
        byte[] data = readAll(stream);
        ByteArrayInputStream bin = new ByteArrayInputStream(data);
        DataInputStream in = new DataInputStream(bin);
        if (data.length < 12 || in.readInt() != MAGIC) {
            throw new IOException("Invalid keystore format");
        }
        int version = in.readInt();
        if (version != VERSION_1 && version != VERSION_2) {
            throw new IOException("Invalid keystore format");
        }
        int count = in.readInt();
        if (count < 0) {
            throw new IOException("Invalid keystore format");
        }
        Map<String, Object> loaded = new LinkedHashMap<String, Object>();
        Map<String, CertificateFactory> factories = new HashMap<String, CertificateFactory>();
        // every entry takes at least a dozen bytes, so the count is bounded by the data present
        for (int i = 0; i < count; i++) {
            int tag = in.readInt();
            String alias = in.readUTF();
            long date = in.readLong();
            if (tag == TAG_PRIVATE_KEY) {
                byte[] protectedKey = readBlock(in, bin);
                int chainLength = in.readInt();
                if (chainLength < 0 || chainLength > bin.available()) {
                    throw new IOException("Invalid keystore format");
                }
                ArrayList<Certificate> chain = new ArrayList<Certificate>();
                for (int k = 0; k < chainLength; k++) {
                    chain.add(readCertificate(in, bin, version, factories));
                }
                loaded.put(key(alias), new KeyEntry(date, protectedKey, chain.toArray(new Certificate[chain.size()])));
            } else if (tag == TAG_TRUSTED_CERT) {
                loaded.put(key(alias), new CertEntry(date, readCertificate(in, bin, version, factories)));
            } else {
                throw new IOException("Unrecognized keystore entry");
            }
        }
        if (password != null) {
            int end = data.length - bin.available();
            if (bin.available() < DIGEST_LENGTH) {
                throw new IOException("Keystore was tampered with, or password was incorrect");
            }
            byte[] expected = integrityDigest(password, data, end);
            byte[] actual = new byte[DIGEST_LENGTH];
            in.readFully(actual);
            if (!MessageDigest.isEqual(expected, actual)) {
                IOException e = new IOException("Keystore was tampered with, or password was incorrect");
                e.initCause(new UnrecoverableKeyException("Password verification failed"));
                throw e;
            }
        }
        entries.clear();
        entries.putAll(loaded);
    }

    /** A length-prefixed byte block whose length was checked against the bytes left. */
    private static byte[] readBlock(DataInputStream in, ByteArrayInputStream bin) throws IOException {
        int length = in.readInt();
        if (length < 0 || length > bin.available()) {
            throw new IOException("Invalid keystore format");
        }
        byte[] b = new byte[length];
        in.readFully(b);
        return b;
    }

    private static Certificate readCertificate(DataInputStream in, ByteArrayInputStream bin, int version,
            Map<String, CertificateFactory> factories) throws IOException, CertificateException {
        String type = version == VERSION_2 ? in.readUTF() : "X.509";
        byte[] encoded = readBlock(in, bin);
        CertificateFactory cf = factories.get(type);
        if (cf == null) {
            cf = CertificateFactory.getInstance(type);
            factories.put(type, cf);
        }
        return cf.generateCertificate(new ByteArrayInputStream(encoded));
    }

    private static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[8192];
        int n;
        while ((n = in.read(buf)) > 0) {
            out.write(buf, 0, n);
        }
        return out.toByteArray();
    }

    /** SHA-1 over the password as UTF-16BE, "Mighty Aphrodite" and the first length bytes of data. */
    private static byte[] integrityDigest(char[] password, byte[] data, int length) throws IOException {
        try {
            MessageDigest md = MessageDigest.getInstance("SHA-1");
            md.update(KeyProtector.passwordBytes(password));
            md.update("Mighty Aphrodite".getBytes("UTF-8"));
            md.update(data, 0, length);
            return md.digest();
        } catch (NoSuchAlgorithmException e) {
            throw new IOException("SHA-1 not available: " + e.getMessage());
        }
    }
}
