/*
 * A store of keys and certificates under aliases, through the provider's engine of the type.
 * Every operation but load fails with "Uninitialized keystore" until the store is loaded.
 */
package java.security;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.security.cert.Certificate;
import java.security.cert.CertificateException;
import java.util.Arrays;
import java.util.Date;
import java.util.Enumeration;
import javax.crypto.SecretKey;
import javax.security.auth.DestroyFailedException;
import javax.security.auth.Destroyable;
import javax.security.auth.callback.Callback;
import javax.security.auth.callback.CallbackHandler;
import javax.security.auth.callback.PasswordCallback;
import javax.security.auth.callback.UnsupportedCallbackException;
import norq.security.EngineLookup;

public class KeyStore {
    private final KeyStoreSpi spi;
    private final Provider provider;
    private final String type;
    private boolean initialized;

    protected KeyStore(KeyStoreSpi keyStoreSpi, Provider provider, String type) {
        this.spi = keyStoreSpi;
        this.provider = provider;
        this.type = type;
    }

    public static KeyStore getInstance(String type) throws KeyStoreException {
        try {
            return make(EngineLookup.find("KeyStore", type, KeyStoreSpi.class), type);
        } catch (NoSuchAlgorithmException e) {
            throw new KeyStoreException(type + " not found", e);
        }
    }

    public static KeyStore getInstance(String type, String provider) throws KeyStoreException, NoSuchProviderException {
        try {
            return make(EngineLookup.find("KeyStore", type, KeyStoreSpi.class, provider), type);
        } catch (NoSuchAlgorithmException e) {
            throw new KeyStoreException(type + " not found", e);
        }
    }

    public static KeyStore getInstance(String type, Provider provider) throws KeyStoreException {
        try {
            return make(EngineLookup.find("KeyStore", type, KeyStoreSpi.class, provider), type);
        } catch (NoSuchAlgorithmException e) {
            throw new KeyStoreException(type + " not found", e);
        }
    }

    private static KeyStore make(EngineLookup.Found found, String type) {
        return new KeyStore((KeyStoreSpi) found.impl, found.provider, type);
    }

    /** The "keystore.type" security property, or "jks". */
    public static final String getDefaultType() {
        String t = AccessController.doPrivileged(new PrivilegedAction<String>() {
            public String run() {
                return Security.getProperty("keystore.type");
            }
        });
        return t == null ? "jks" : t;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final String getType() {
        return type;
    }

    private void check() throws KeyStoreException {
        if (!initialized) {
            throw new KeyStoreException("Uninitialized keystore");
        }
    }

    public final Key getKey(String alias, char[] password)
            throws KeyStoreException, NoSuchAlgorithmException, UnrecoverableKeyException {
        check();
        return spi.engineGetKey(alias, password);
    }

    public final Certificate[] getCertificateChain(String alias) throws KeyStoreException {
        check();
        return spi.engineGetCertificateChain(alias);
    }

    public final Certificate getCertificate(String alias) throws KeyStoreException {
        check();
        return spi.engineGetCertificate(alias);
    }

    public final Date getCreationDate(String alias) throws KeyStoreException {
        check();
        return spi.engineGetCreationDate(alias);
    }

    public final void setKeyEntry(String alias, Key key, char[] password, Certificate[] chain)
            throws KeyStoreException {
        check();
        if (key instanceof PrivateKey && (chain == null || chain.length == 0)) {
            throw new IllegalArgumentException("Private key must be accompanied by certificate chain");
        }
        spi.engineSetKeyEntry(alias, key, password, chain);
    }

    public final void setKeyEntry(String alias, byte[] key, Certificate[] chain) throws KeyStoreException {
        check();
        spi.engineSetKeyEntry(alias, key, chain);
    }

    public final void setCertificateEntry(String alias, Certificate cert) throws KeyStoreException {
        check();
        spi.engineSetCertificateEntry(alias, cert);
    }

    public final void deleteEntry(String alias) throws KeyStoreException {
        check();
        spi.engineDeleteEntry(alias);
    }

    public final Enumeration<String> aliases() throws KeyStoreException {
        check();
        return spi.engineAliases();
    }

    public final boolean containsAlias(String alias) throws KeyStoreException {
        check();
        return spi.engineContainsAlias(alias);
    }

    public final int size() throws KeyStoreException {
        check();
        return spi.engineSize();
    }

    public final boolean isKeyEntry(String alias) throws KeyStoreException {
        check();
        return spi.engineIsKeyEntry(alias);
    }

    public final boolean isCertificateEntry(String alias) throws KeyStoreException {
        check();
        return spi.engineIsCertificateEntry(alias);
    }

    public final String getCertificateAlias(Certificate cert) throws KeyStoreException {
        check();
        return spi.engineGetCertificateAlias(cert);
    }

    public final void store(OutputStream stream, char[] password)
            throws KeyStoreException, IOException, NoSuchAlgorithmException, CertificateException {
        check();
        spi.engineStore(stream, password);
    }

    public final void store(LoadStoreParameter param)
            throws KeyStoreException, IOException, NoSuchAlgorithmException, CertificateException {
        check();
        spi.engineStore(param);
    }

    public final void load(InputStream stream, char[] password)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        spi.engineLoad(stream, password);
        initialized = true;
    }

    public final void load(LoadStoreParameter param)
            throws IOException, NoSuchAlgorithmException, CertificateException {
        spi.engineLoad(param);
        initialized = true;
    }

    public final Entry getEntry(String alias, ProtectionParameter protParam)
            throws NoSuchAlgorithmException, UnrecoverableEntryException, KeyStoreException {
        if (alias == null) {
            throw new NullPointerException("invalid null input");
        }
        check();
        return spi.engineGetEntry(alias, protParam);
    }

    public final void setEntry(String alias, Entry entry, ProtectionParameter protParam) throws KeyStoreException {
        if (alias == null || entry == null) {
            throw new NullPointerException("invalid null input");
        }
        check();
        spi.engineSetEntry(alias, entry, protParam);
    }

    public final boolean entryInstanceOf(String alias, Class<? extends Entry> entryClass) throws KeyStoreException {
        if (alias == null || entryClass == null) {
            throw new NullPointerException("invalid null input");
        }
        check();
        return spi.engineEntryInstanceOf(alias, entryClass);
    }

    /** Where a store is loaded from or stored to, and how it is protected. */
    public static interface LoadStoreParameter {
        ProtectionParameter getProtectionParameter();
    }

    /** How a store or an entry is protected. */
    public static interface ProtectionParameter {
    }

    /** Protection by password; the password is a copy, cleared by destroy. */
    public static class PasswordProtection implements ProtectionParameter, Destroyable {
        private final char[] password;
        private volatile boolean destroyed;

        public PasswordProtection(char[] password) {
            this.password = password == null ? null : password.clone();
        }

        public synchronized char[] getPassword() {
            if (destroyed) {
                throw new IllegalStateException("password has been cleared");
            }
            return password;
        }

        public synchronized void destroy() throws DestroyFailedException {
            destroyed = true;
            if (password != null) {
                Arrays.fill(password, ' ');
            }
        }

        public synchronized boolean isDestroyed() {
            return destroyed;
        }
    }

    /** A key store entry. */
    public static interface Entry {
    }

    /** A private key with the certificate chain of its public key. */
    public static final class PrivateKeyEntry implements Entry {
        private final PrivateKey privateKey;
        private final Certificate[] chain;

        public PrivateKeyEntry(PrivateKey privateKey, Certificate[] chain) {
            if (privateKey == null || chain == null) {
                throw new NullPointerException("invalid null input");
            }
            if (chain.length == 0) {
                throw new IllegalArgumentException("invalid zero-length input chain");
            }
            Certificate[] copy = chain.clone();
            String certType = copy[0].getType();
            for (int i = 1; i < copy.length; i++) {
                if (!certType.equals(copy[i].getType())) {
                    throw new IllegalArgumentException("chain does not contain certificates of the same type");
                }
            }
            if (!privateKey.getAlgorithm().equals(copy[0].getPublicKey().getAlgorithm())) {
                throw new IllegalArgumentException("private key algorithm does not match algorithm of public key "
                        + "in end entity certificate (at index 0)");
            }
            this.privateKey = privateKey;
            this.chain = copy;
        }

        public PrivateKey getPrivateKey() {
            return privateKey;
        }

        public Certificate[] getCertificateChain() {
            return chain.clone();
        }

        public Certificate getCertificate() {
            return chain[0];
        }

        public String toString() {
            StringBuilder b = new StringBuilder("Private key entry and certificate chain with " + chain.length
                    + " elements:\r\n");
            for (Certificate c : chain) {
                b.append(c).append("\r\n");
            }
            return b.toString();
        }
    }

    /** A secret key. */
    public static final class SecretKeyEntry implements Entry {
        private final SecretKey key;

        public SecretKeyEntry(SecretKey secretKey) {
            if (secretKey == null) {
                throw new NullPointerException("invalid null input");
            }
            this.key = secretKey;
        }

        public SecretKey getSecretKey() {
            return key;
        }

        public String toString() {
            return "Secret key entry with algorithm " + key.getAlgorithm();
        }
    }

    /** A certificate trusted as it is. */
    public static final class TrustedCertificateEntry implements Entry {
        private final Certificate cert;

        public TrustedCertificateEntry(Certificate trustedCert) {
            if (trustedCert == null) {
                throw new NullPointerException("invalid null input");
            }
            this.cert = trustedCert;
        }

        public Certificate getTrustedCertificate() {
            return cert;
        }

        public String toString() {
            return "Trusted certificate entry:\r\n" + cert.toString();
        }
    }

    /** Makes a loaded KeyStore on demand, with the protection of each entry. */
    public abstract static class Builder {
        protected Builder() {
        }

        public abstract KeyStore getKeyStore() throws KeyStoreException;

        public abstract ProtectionParameter getProtectionParameter(String alias) throws KeyStoreException;

        /** A builder of a store already loaded. */
        public static Builder newInstance(final KeyStore keyStore, final ProtectionParameter protectionParameter) {
            if (keyStore == null || protectionParameter == null) {
                throw new NullPointerException();
            }
            if (!keyStore.initialized) {
                throw new IllegalArgumentException("KeyStore not initialized");
            }
            return new Builder() {
                public KeyStore getKeyStore() {
                    return keyStore;
                }

                public ProtectionParameter getProtectionParameter(String alias) throws KeyStoreException {
                    if (alias == null) {
                        throw new NullPointerException();
                    }
                    return protectionParameter;
                }
            };
        }

        /**
         * A builder that loads the file, asking the callback handler of a CallbackHandlerProtection
         * for the password. The store is loaded once: later calls return it, or fail again as the
         * first did.
         */
        public static Builder newInstance(final String type, final Provider provider, final File file,
                final ProtectionParameter protection) {
            if (type == null || file == null || protection == null) {
                throw new NullPointerException();
            }
            if (!(protection instanceof PasswordProtection) && !(protection instanceof CallbackHandlerProtection)) {
                throw new IllegalArgumentException(
                        "Protection must be PasswordProtection or CallbackHandlerProtection");
            }
            if (!file.isFile()) {
                throw new IllegalArgumentException(
                        "File does not exist or it does not refer to a normal file: " + file);
            }
            return new Builder() {
                private KeyStore store;
                private ProtectionParameter storeProtection; // the password the store was loaded with
                private KeyStoreException failure; // the first load's failure

                public synchronized KeyStore getKeyStore() throws KeyStoreException {
                    if (store != null) {
                        return store;
                    }
                    if (failure != null) {
                        throw failure;
                    }
                    try {
                        KeyStore ks = provider == null ? KeyStore.getInstance(type)
                                : KeyStore.getInstance(type, provider);
                        if (protection instanceof PasswordProtection) {
                            load(ks, ((PasswordProtection) protection).getPassword());
                            storeProtection = protection;
                        } else {
                            storeProtection = new PasswordProtection(askUntilLoaded(ks));
                        }
                        store = ks;
                        return store;
                    } catch (Exception e) {
                        failure = new KeyStoreException("KeyStore instantiation failed", e);
                        throw failure;
                    }
                }

                private void load(KeyStore ks, char[] password) throws Exception {
                    InputStream in = new FileInputStream(file);
                    try {
                        ks.load(in, password);
                    } finally {
                        in.close();
                    }
                }

                /** Asks again after a wrong password, three attempts in all; the password that opened it. */
                private char[] askUntilLoaded(KeyStore ks) throws Exception {
                    for (int attempt = 1;; attempt++) {
                        char[] password = askPassword((CallbackHandlerProtection) protection,
                                "Password for keystore " + file.getName());
                        try {
                            load(ks, password);
                            return password;
                        } catch (IOException e) {
                            if (attempt == 3 || !(e.getCause() instanceof UnrecoverableKeyException)) {
                                throw e;
                            }
                        }
                    }
                }

                public synchronized ProtectionParameter getProtectionParameter(String alias)
                        throws KeyStoreException {
                    if (alias == null) {
                        throw new NullPointerException();
                    }
                    if (store == null) {
                        throw new IllegalStateException("getKeyStore() must be called first");
                    }
                    return storeProtection;
                }
            };
        }

        /**
         * A builder that makes a new store of the type on each getKeyStore, loaded through a
         * LoadStoreParameter that carries the protection.
         */
        public static Builder newInstance(final String type, final Provider provider,
                final ProtectionParameter protection) {
            if (type == null || protection == null) {
                throw new NullPointerException();
            }
            return new Builder() {
                private boolean made;

                public synchronized KeyStore getKeyStore() throws KeyStoreException {
                    KeyStore ks = provider == null ? KeyStore.getInstance(type)
                            : KeyStore.getInstance(type, provider);
                    try {
                        ks.load(new LoadStoreParameter() {
                            public ProtectionParameter getProtectionParameter() {
                                return protection;
                            }
                        });
                    } catch (Exception e) {
                        throw new KeyStoreException("KeyStore instantiation failed", e);
                    }
                    made = true;
                    return ks;
                }

                public synchronized ProtectionParameter getProtectionParameter(String alias) {
                    if (alias == null) {
                        throw new NullPointerException();
                    }
                    if (!made) {
                        throw new IllegalStateException("getKeyStore() must be called first");
                    }
                    return protection;
                }
            };
        }
    }

    /** The password a callback handler gives for a PasswordCallback with the prompt. */
    static char[] askPassword(CallbackHandlerProtection protection, String prompt) throws IOException {
        PasswordCallback callback = new PasswordCallback(prompt, false);
        try {
            protection.getCallbackHandler().handle(new Callback[] {callback});
        } catch (UnsupportedCallbackException e) {
            IOException failed = new IOException("callback handler does not support PasswordCallback");
            failed.initCause(e);
            throw failed;
        }
        char[] password = callback.getPassword();
        callback.clearPassword();
        return password;
    }

    /** Protection by a password that a callback handler is asked for when it is needed. */
    public static class CallbackHandlerProtection implements ProtectionParameter {
        private final CallbackHandler handler;

        public CallbackHandlerProtection(CallbackHandler handler) {
            if (handler == null) {
                throw new NullPointerException("handler must not be null");
            }
            this.handler = handler;
        }

        public CallbackHandler getCallbackHandler() {
            return handler;
        }
    }
}
