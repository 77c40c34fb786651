// KeyStore.Builder over a JKS file (written here from the certificate fixtures) with password
// and callback-handler protection (right and wrong passwords, failures remembered), builders
// of new stores, the javax.security.auth.callback classes' accessors and argument checks,
// X500PrivateCredential, and X500Principal's keyword and OID maps.
import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.security.KeyStore;
import java.security.KeyStoreException;
import java.security.PrivateKey;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Locale;
import javax.security.auth.callback.Callback;
import javax.security.auth.callback.CallbackHandler;
import javax.security.auth.callback.ChoiceCallback;
import javax.security.auth.callback.ConfirmationCallback;
import javax.security.auth.callback.LanguageCallback;
import javax.security.auth.callback.NameCallback;
import javax.security.auth.callback.PasswordCallback;
import javax.security.auth.callback.TextInputCallback;
import javax.security.auth.callback.TextOutputCallback;
import javax.security.auth.callback.UnsupportedCallbackException;
import javax.security.auth.x500.X500PrivateCredential;

public class ApiCallbacks {
    static File STORE;

    static byte[] read(String name) throws Exception {
        FileInputStream in = new FileInputStream("certs/" + name);
        byte[] b = new byte[(int) new File("certs/" + name).length()];
        int n = 0;
        while (n < b.length) {
            n += in.read(b, n, b.length - n);
        }
        in.close();
        return b;
    }

    /** A JKS file with the RSA fixture's key (under the store password) and a trusted certificate. */
    static File writeStore() throws Exception {
        java.security.cert.CertificateFactory cf = java.security.cert.CertificateFactory.getInstance("X.509");
        java.security.cert.Certificate ca = cf.generateCertificate(new ByteArrayInputStream(read("rsa-ca.der")));
        java.security.cert.Certificate other = cf.generateCertificate(new ByteArrayInputStream(read("keytool.der")));
        PrivateKey key = java.security.KeyFactory.getInstance("RSA").generatePrivate(
                new java.security.spec.PKCS8EncodedKeySpec(read("rsa-ca.pk8")));
        KeyStore ks = KeyStore.getInstance("JKS");
        ks.load(null, null);
        ks.setKeyEntry("mykey", key, "hoststore52".toCharArray(), new java.security.cert.Certificate[] {ca});
        ks.setCertificateEntry("root", other);
        File file = File.createTempFile("apicallbacks", ".jks");
        file.deleteOnExit();
        java.io.FileOutputStream out = new java.io.FileOutputStream(file);
        ks.store(out, "hoststore52".toCharArray());
        out.close();
        return file;
    }

    /** Answers password callbacks with the given passwords in turn; refuses every other callback. */
    static class Answers implements CallbackHandler {
        final String[] passwords;
        int asked;
        boolean echo = true;

        Answers(String... passwords) {
            this.passwords = passwords;
        }

        public void handle(Callback[] callbacks) throws IOException, UnsupportedCallbackException {
            for (Callback c : callbacks) {
                if (!(c instanceof PasswordCallback)) {
                    throw new UnsupportedCallbackException(c, "only passwords");
                }
                PasswordCallback p = (PasswordCallback) c;
                echo = p.isEchoOn();
                p.setPassword(passwords[Math.min(asked, passwords.length - 1)].toCharArray());
                asked++;
            }
        }
    }

    static List<String> aliases(KeyStore ks) throws Exception {
        List<String> list = Collections.list(ks.aliases());
        Collections.sort(list);
        return list;
    }

    static String cause(Throwable t) {
        StringBuilder s = new StringBuilder(t.getClass().getSimpleName());
        for (Throwable c = t.getCause(); c != null; c = c.getCause()) {
            s.append(" <- ").append(c.getClass().getSimpleName());
        }
        return s.toString();
    }

    static void builders() throws Exception {
        Answers right = new Answers("hoststore52");
        KeyStore.Builder b = KeyStore.Builder.newInstance("JKS", null, STORE, new KeyStore.CallbackHandlerProtection(right));
        try {
            b.getProtectionParameter("mykey");
        } catch (IllegalStateException e) {
            System.out.println("protection before the store: IllegalStateException");
        }
        KeyStore ks = b.getKeyStore();
        System.out.println("callback store: " + aliases(ks) + ", asked " + right.asked + ", echo " + right.echo
                + ", same store again " + (b.getKeyStore() == ks) + ", asked " + right.asked);
        KeyStore.ProtectionParameter pp = b.getProtectionParameter("mykey");
        System.out.println("protection: " + (pp instanceof KeyStore.PasswordProtection) + " "
                + new String(((KeyStore.PasswordProtection) pp).getPassword()));
        KeyStore.Entry entry = ks.getEntry("mykey", pp);
        System.out.println("entry with it: " + entry.getClass().getSimpleName() + " "
                + ((KeyStore.PrivateKeyEntry) entry).getPrivateKey().getAlgorithm());

        Answers wrong = new Answers("nope");
        KeyStore.Builder bad = KeyStore.Builder.newInstance("JKS", null, STORE, new KeyStore.CallbackHandlerProtection(wrong));
        for (int i = 0; i < 2; i++) {
            try {
                bad.getKeyStore();
                System.out.println("loaded with a wrong password");
            } catch (KeyStoreException e) {
                System.out.println("wrong password, try " + i + ": " + cause(e));
            }
        }
        System.out.println("handler asked: " + wrong.asked);
        Answers secondAnswer = new Answers("nope", "hoststore52");
        KeyStore.Builder retried = KeyStore.Builder.newInstance("JKS", null, STORE, new KeyStore.CallbackHandlerProtection(secondAnswer));
        System.out.println("right on the second answer: " + aliases(retried.getKeyStore()) + ", asked " + secondAnswer.asked
                + ", protection " + new String(((KeyStore.PasswordProtection) retried.getProtectionParameter("mykey")).getPassword()));
        Answers refusing = new Answers() {
            public void handle(Callback[] callbacks) throws UnsupportedCallbackException {
                throw new UnsupportedCallbackException(callbacks[0]);
            }
        };
        try {
            KeyStore.Builder.newInstance("JKS", null, STORE, new KeyStore.CallbackHandlerProtection(refusing)).getKeyStore();
        } catch (KeyStoreException e) {
            System.out.println("handler refuses: KeyStoreException");
        }

        KeyStore.Builder byPassword = KeyStore.Builder.newInstance("JKS", null, STORE,
                new KeyStore.PasswordProtection("hoststore52".toCharArray()));
        System.out.println("password store: " + aliases(byPassword.getKeyStore()));
        try {
            KeyStore.Builder.newInstance("JKS", null, STORE, new KeyStore.PasswordProtection("bad".toCharArray()))
                    .getKeyStore();
        } catch (KeyStoreException e) {
            System.out.println("wrong store password: " + cause(e));
        }
        try {
            KeyStore.Builder.newInstance("JKS", null, new File("certs"), new KeyStore.PasswordProtection(new char[0]));
        } catch (IllegalArgumentException e) {
            System.out.println("a directory: IllegalArgumentException");
        }
        try {
            KeyStore.Builder.newInstance("JKS", null, STORE, new KeyStore.ProtectionParameter() {
            });
        } catch (IllegalArgumentException e) {
            System.out.println("unknown protection: IllegalArgumentException");
        }
        try {
            KeyStore.Builder.newInstance("JKS", null, (File) null, new KeyStore.PasswordProtection(new char[0]));
        } catch (NullPointerException e) {
            System.out.println("null file: NullPointerException");
        }
        try {
            KeyStore.Builder.newInstance("NoSuchStoreType", null, STORE, new KeyStore.PasswordProtection(new char[0]))
                    .getKeyStore();
        } catch (KeyStoreException e) {
            System.out.println("unknown type: KeyStoreException");
        }

        Answers fresh = new Answers("new-store");
        KeyStore.Builder empty = KeyStore.Builder.newInstance("JKS", null, new KeyStore.CallbackHandlerProtection(fresh));
        KeyStore first = empty.getKeyStore();
        KeyStore second = empty.getKeyStore();
        System.out.println("new stores: sizes " + first.size() + " " + second.size() + ", distinct " + (first != second));
        KeyStore.Builder emptyByPassword = KeyStore.Builder.newInstance("JKS", null,
                new KeyStore.PasswordProtection("p".toCharArray()));
        System.out.println("new store by password: " + emptyByPassword.getKeyStore().size() + ", protection "
                + (emptyByPassword.getProtectionParameter("any") instanceof KeyStore.PasswordProtection));

        KeyStore loaded = KeyStore.getInstance("JKS");
        FileInputStream in = new FileInputStream(STORE);
        loaded.load(in, "hoststore52".toCharArray());
        in.close();
        KeyStore.PasswordProtection given = new KeyStore.PasswordProtection("hoststore52".toCharArray());
        KeyStore.Builder of = KeyStore.Builder.newInstance(loaded, given);
        System.out.println("builder of a loaded store: " + (of.getKeyStore() == loaded) + " "
                + (of.getProtectionParameter("mykey") == given));
        try {
            KeyStore.Builder.newInstance(KeyStore.getInstance("JKS"), given);
        } catch (IllegalArgumentException e) {
            System.out.println("store not loaded: IllegalArgumentException");
        }
        try {
            new KeyStore.CallbackHandlerProtection(null);
        } catch (NullPointerException e) {
            System.out.println("null handler: NullPointerException");
        }
        System.out.println("handler kept: " + (new KeyStore.CallbackHandlerProtection(fresh).getCallbackHandler() == fresh));
    }

    interface Maker {
        Object make();
    }

    static void attempt(String what, Maker maker) {
        try {
            maker.make();
            System.out.println("  " + what + ": made");
        } catch (RuntimeException e) {
            System.out.println("  " + what + ": " + e.getClass().getName());
        }
    }

    static void callbacks() {
        String[] choices = {"red", "green", "blue"};
        ChoiceCallback choice = new ChoiceCallback("Colour?", choices, 1, true);
        choices[0] = "changed";
        choice.setSelectedIndexes(new int[] {0, 2});
        System.out.println("choice: " + choice.getPrompt() + " " + Arrays.toString(choice.getChoices()) + " default "
                + choice.getDefaultChoice() + " multiple " + choice.allowMultipleSelections() + " selected "
                + Arrays.toString(choice.getSelectedIndexes()));
        choice.setSelectedIndex(1);
        System.out.println("single selection: " + Arrays.toString(choice.getSelectedIndexes()));
        ChoiceCallback single = new ChoiceCallback("One?", new String[] {"a", "b"}, 0, false);
        System.out.println("unselected: " + single.getSelectedIndexes());
        try {
            single.setSelectedIndexes(new int[] {0, 1});
        } catch (UnsupportedOperationException e) {
            System.out.println("several on a single choice: UnsupportedOperationException");
        }
        attempt("choice empty prompt", new Maker() { public Object make() { return new ChoiceCallback("", new String[] {"a"}, 0, false); } });
        attempt("choice no choices", new Maker() { public Object make() { return new ChoiceCallback("p", new String[0], 0, false); } });
        attempt("choice null choice", new Maker() { public Object make() { return new ChoiceCallback("p", new String[] {"a", null}, 0, false); } });
        attempt("choice empty choice", new Maker() { public Object make() { return new ChoiceCallback("p", new String[] {""}, 0, false); } });
        attempt("choice default out of range", new Maker() { public Object make() { return new ChoiceCallback("p", new String[] {"a"}, 1, false); } });
        attempt("choice negative default", new Maker() { public Object make() { return new ChoiceCallback("p", new String[] {"a"}, -1, false); } });

        ConfirmationCallback yesNo = new ConfirmationCallback(ConfirmationCallback.WARNING, ConfirmationCallback.YES_NO_OPTION,
                ConfirmationCallback.NO);
        yesNo.setSelectedIndex(ConfirmationCallback.YES);
        System.out.println("confirmation: prompt " + yesNo.getPrompt() + ", type " + yesNo.getMessageType() + ", options "
                + yesNo.getOptionType() + " " + yesNo.getOptions() + ", default " + yesNo.getDefaultOption() + ", selected "
                + yesNo.getSelectedIndex());
        ConfirmationCallback own = new ConfirmationCallback("Proceed?", ConfirmationCallback.ERROR,
                new String[] {"Retry", "Abort"}, 1);
        System.out.println("own options: " + own.getPrompt() + " " + Arrays.toString(own.getOptions()) + " type "
                + own.getOptionType() + " default " + own.getDefaultOption() + " selected " + own.getSelectedIndex());
        final int[][] standard = {
            {ConfirmationCallback.YES_NO_OPTION, ConfirmationCallback.CANCEL},
            {ConfirmationCallback.YES_NO_CANCEL_OPTION, ConfirmationCallback.CANCEL},
            {ConfirmationCallback.YES_NO_CANCEL_OPTION, ConfirmationCallback.OK},
            {ConfirmationCallback.OK_CANCEL_OPTION, ConfirmationCallback.OK},
            {ConfirmationCallback.OK_CANCEL_OPTION, ConfirmationCallback.YES},
            {7, ConfirmationCallback.YES},
        };
        for (final int[] s : standard) {
            attempt("option type " + s[0] + " default " + s[1], new Maker() {
                public Object make() {
                    return new ConfirmationCallback(ConfirmationCallback.INFORMATION, s[0], s[1]);
                }
            });
        }
        attempt("message type 3", new Maker() {
            public Object make() {
                return new ConfirmationCallback(3, ConfirmationCallback.OK_CANCEL_OPTION, ConfirmationCallback.OK);
            }
        });
        attempt("confirmation empty prompt", new Maker() {
            public Object make() {
                return new ConfirmationCallback("", ConfirmationCallback.ERROR, ConfirmationCallback.OK_CANCEL_OPTION,
                        ConfirmationCallback.OK);
            }
        });
        attempt("confirmation default past options", new Maker() {
            public Object make() {
                return new ConfirmationCallback(ConfirmationCallback.ERROR, new String[] {"a"}, 1);
            }
        });
        attempt("confirmation null options", new Maker() {
            public Object make() {
                return new ConfirmationCallback(ConfirmationCallback.ERROR, (String[]) null, 0);
            }
        });

        LanguageCallback language = new LanguageCallback();
        System.out.print("language: " + language.getLocale());
        language.setLocale(Locale.FRANCE);
        System.out.println(" then " + language.getLocale());

        NameCallback name = new NameCallback("Name: ", "guest");
        name.setName("alice");
        System.out.println("name: " + name.getPrompt() + name.getName() + " default " + name.getDefaultName()
                + ", no default " + new NameCallback("N").getDefaultName());
        attempt("name null prompt", new Maker() { public Object make() { return new NameCallback(null); } });
        attempt("name empty default", new Maker() { public Object make() { return new NameCallback("N", ""); } });

        PasswordCallback password = new PasswordCallback("Password: ", false);
        System.out.print("password: unset " + password.getPassword());
        char[] typed = "s3cret".toCharArray();
        password.setPassword(typed);
        typed[0] = 'X';
        password.getPassword()[1] = 'Y';
        System.out.print(", set " + new String(password.getPassword()) + ", echo " + password.isEchoOn());
        password.clearPassword();
        System.out.println(", cleared [" + new String(password.getPassword()) + "]");
        password.setPassword(null);
        System.out.println("password set to null: " + password.getPassword());
        attempt("password empty prompt", new Maker() { public Object make() { return new PasswordCallback("", true); } });

        TextInputCallback text = new TextInputCallback("Say: ", "hello");
        text.setText("bye");
        System.out.println("text input: " + text.getPrompt() + text.getText() + " default " + text.getDefaultText());
        attempt("text input null default", new Maker() { public Object make() { return new TextInputCallback("p", null); } });
        TextOutputCallback out = new TextOutputCallback(TextOutputCallback.WARNING, "careful");
        System.out.println("text output: " + out.getMessageType() + " " + out.getMessage() + ", constants "
                + TextOutputCallback.INFORMATION + TextOutputCallback.WARNING + TextOutputCallback.ERROR);
        attempt("text output type 5", new Maker() { public Object make() { return new TextOutputCallback(5, "m"); } });
        attempt("text output empty message", new Maker() { public Object make() { return new TextOutputCallback(0, ""); } });

        UnsupportedCallbackException u = new UnsupportedCallbackException(name, "no names");
        System.out.println("unsupported: " + (u.getCallback() == name) + " " + u.getMessage() + ", plain "
                + new UnsupportedCallbackException(null).getMessage());
    }

    static void credential() throws Exception {
        KeyStore ks = KeyStore.getInstance("JKS");
        FileInputStream in = new FileInputStream(STORE);
        ks.load(in, "hoststore52".toCharArray());
        in.close();
        X509Certificate cert = (X509Certificate) ks.getCertificate("mykey");
        PrivateKey key = (PrivateKey) ks.getKey("mykey", "hoststore52".toCharArray());
        X500PrivateCredential c = new X500PrivateCredential(cert, key, "mykey");
        System.out.println("credential: " + (c.getCertificate() == cert) + " " + (c.getPrivateKey() == key) + " "
                + c.getAlias() + ", destroyed " + c.isDestroyed() + ", no alias "
                + new X500PrivateCredential(cert, key).getAlias());
        c.destroy();
        System.out.println("after destroy: " + c.getCertificate() + " " + c.getPrivateKey() + " " + c.getAlias() + " "
                + c.isDestroyed());
        final X509Certificate fc = cert;
        final PrivateKey fk = key;
        attempt("credential null certificate", new Maker() { public Object make() { return new X500PrivateCredential(null, fk); } });
        attempt("credential null key", new Maker() { public Object make() { return new X500PrivateCredential(fc, null); } });
        attempt("credential null alias", new Maker() { public Object make() { return new X500PrivateCredential(fc, fk, null); } });
    }

    static void principalMaps() {
        final java.util.Map<String, String> keywords = new java.util.HashMap<String, String>();
        keywords.put("FOO", "1.2.3.4");
        attempt("principal with a keyword map", new Maker() {
            public Object make() {
                String name = new javax.security.auth.x500.X500Principal("FOO=bar, CN=x", keywords).getName();
                System.out.println("  keyword FOO: " + name);
                return name;
            }
        });
        attempt("principal with a null keyword map", new Maker() {
            public Object make() {
                return new javax.security.auth.x500.X500Principal("CN=x", null);
            }
        });
        attempt("principal name with a null OID map", new Maker() {
            public Object make() {
                return new javax.security.auth.x500.X500Principal("CN=x").getName("RFC2253", null);
            }
        });
        javax.security.auth.x500.X500Principal p = new javax.security.auth.x500.X500Principal("CN=x, 1.2.3.4=#0c03626172");
        java.util.Map<String, String> oids = java.util.Collections.singletonMap("1.2.3.4", "FOO");
        System.out.println("  OID map: " + p.getName(javax.security.auth.x500.X500Principal.RFC2253, oids) + " | "
                + p.getName(javax.security.auth.x500.X500Principal.RFC1779, oids));
    }

    public static void main(String[] args) throws Exception {
        STORE = writeStore();
        builders();
        callbacks();
        credential();
        principalMaps();
    }
}
