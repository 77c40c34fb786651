// SignedObject signed and verified with an RSA key from the certificate fixtures, keys
// serialized through KeyRep (the stream's bytes as the host writes them), KeyRep's own forms
// and failures, and the deprecated Identity, IdentityScope and Signer.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamException;
import java.io.OutputStream;
import java.security.Identity;
import java.security.IdentityScope;
import java.security.Key;
import java.security.KeyFactory;
import java.security.KeyManagementException;
import java.security.KeyPair;
import java.security.KeyRep;
import java.security.MessageDigest;
import java.security.Principal;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.Signature;
import java.security.SignedObject;
import java.security.Signer;
import java.security.cert.CertificateFactory;
import java.security.spec.PKCS8EncodedKeySpec;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.Hashtable;
import java.util.List;
import javax.crypto.spec.SecretKeySpec;

@SuppressWarnings("deprecation")
public class ApiSigned {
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

    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(String.format("%02x", x & 0xff));
        }
        return s.toString();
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

    static String sha256(byte[] b) throws Exception {
        return hex(MessageDigest.getInstance("SHA-256").digest(b));
    }

    static void signed(PrivateKey priv, PublicKey pub, PublicKey otherPub) throws Exception {
        ArrayList<String> payload = new ArrayList<String>();
        payload.add("alpha");
        payload.add("beta");
        SignedObject so = new SignedObject(payload, priv, Signature.getInstance("SHA256withRSA"));
        payload.add("added later");
        System.out.println("algorithm " + so.getAlgorithm() + ", signature " + sha256(so.getSignature()));
        System.out.println("object " + so.getObject() + ", a new copy each time " + (so.getObject() != so.getObject()));
        System.out.println("verifies " + so.verify(pub, Signature.getInstance("SHA256withRSA")) + ", with another key "
                + so.verify(otherPub, Signature.getInstance("SHA256withRSA")) + ", with another digest "
                + so.verify(pub, Signature.getInstance("SHA1withRSA")));
        so.getSignature()[0] ^= 1;
        System.out.println("signature copied: " + so.verify(pub, Signature.getInstance("SHA256withRSA")));
        byte[] stream = serialize(so);
        System.out.println("serialized " + stream.length + " bytes, " + sha256(stream));
        SignedObject back = (SignedObject) deserialize(stream);
        System.out.println("read back verifies " + back.verify(pub, Signature.getInstance("SHA256withRSA")) + ", object "
                + back.getObject());
        SignedObject sha1 = new SignedObject("text", priv, Signature.getInstance("SHA1withRSA"));
        System.out.println("SHA1withRSA: " + sha1.getAlgorithm() + " " + sha256(sha1.getSignature()) + " "
                + sha1.verify(pub, Signature.getInstance("SHA1withRSA")));
        try {
            new SignedObject("x", priv, Signature.getInstance("SHA1withDSA"));
        } catch (java.security.InvalidKeyException e) {
            System.out.println("wrong engine for the key: InvalidKeyException");
        }
    }

    static class Rep extends KeyRep {
        Rep(Type type, String algorithm, String format, byte[] encoded) {
            super(type, algorithm, format, encoded);
        }

        Object resolve() throws ObjectStreamException {
            return readResolve();
        }
    }

    static void keyRep(PrivateKey priv, PublicKey pub) throws Exception {
        byte[] pubStream = serialize(pub);
        byte[] privStream = serialize(priv);
        System.out.println("public key stream " + pubStream.length + " bytes, " + sha256(pubStream));
        System.out.println("private key stream " + privStream.length + " bytes, " + sha256(privStream));
        Key pubBack = (Key) deserialize(pubStream);
        Key privBack = (Key) deserialize(privStream);
        System.out.println("read back: public equal " + pub.equals(pubBack) + ", private equal " + priv.equals(privBack)
                + ", kinds " + (pubBack instanceof java.security.interfaces.RSAPublicKey) + " "
                + (privBack instanceof java.security.interfaces.RSAPrivateCrtKey));
        SecretKeySpec secret = new SecretKeySpec(new byte[] {1, 2, 3, 4}, "HmacSHA256");
        System.out.println("secret key stream " + sha256(serialize(secret)) + ", read back equal "
                + secret.equals(deserialize(serialize(secret))));

        Object made = new Rep(KeyRep.Type.SECRET, "AES", "raw", new byte[16]).resolve();
        System.out.println("SECRET raw: " + made.getClass().getName() + " " + ((Key) made).getAlgorithm());
        made = new Rep(KeyRep.Type.PUBLIC, "RSA", "X.509", pub.getEncoded()).resolve();
        System.out.println("PUBLIC X.509: equal " + pub.equals(made));
        made = new Rep(KeyRep.Type.PRIVATE, "RSA", "PKCS#8", priv.getEncoded()).resolve();
        System.out.println("PRIVATE PKCS#8: equal " + priv.equals(made));
        Object[][] bad = {
            {KeyRep.Type.PUBLIC, "RSA", "RAW", pub.getEncoded()},
            {KeyRep.Type.SECRET, "AES", "X.509", new byte[16]},
            {KeyRep.Type.PUBLIC, "RSA", "X.509", new byte[] {48, 3, 2, 1, 0}},
            {KeyRep.Type.PRIVATE, "NoSuchAlgorithm", "PKCS#8", priv.getEncoded()},
        };
        for (Object[] b : bad) {
            try {
                new Rep((KeyRep.Type) b[0], (String) b[1], (String) b[2], (byte[]) b[3]).resolve();
                System.out.println("  made");
            } catch (java.io.NotSerializableException e) {
                System.out.println("  " + b[0] + " " + b[1] + " " + b[2] + ": " + e.getMessage() + ", cause "
                        + (e.getCause() == null ? "none" : e.getCause().getClass().getName()));
            }
        }
        try {
            new Rep(null, "AES", "RAW", new byte[1]);
        } catch (NullPointerException e) {
            System.out.println("null type: NullPointerException");
        }
        System.out.println("types: " + java.util.Arrays.toString(KeyRep.Type.values()) + " " + KeyRep.Type.valueOf("PUBLIC"));
    }

    static class Scope extends IdentityScope {
        private final Hashtable<String, Identity> byName = new Hashtable<String, Identity>();

        Scope(String name) {
            super(name);
        }

        public int size() {
            return byName.size();
        }

        public Identity getIdentity(String name) {
            return byName.get(name);
        }

        public Identity getIdentity(PublicKey key) {
            for (Identity i : byName.values()) {
                if (i.getPublicKey() != null && i.getPublicKey().equals(key)) {
                    return i;
                }
            }
            return null;
        }

        public void addIdentity(Identity identity) throws KeyManagementException {
            if (byName.containsKey(identity.getName())) {
                throw new KeyManagementException("name taken");
            }
            byName.put(identity.getName(), identity);
        }

        public void removeIdentity(Identity identity) throws KeyManagementException {
            byName.remove(identity.getName());
        }

        public Enumeration<Identity> identities() {
            return byName.elements();
        }
    }

    static class Person extends Identity {
        Person(String name, IdentityScope scope) throws KeyManagementException {
            super(name, scope);
        }

        Person(String name) {
            super(name);
        }
    }

    static class Seal extends Signer {
        Seal(String name) {
            super(name);
        }
    }

    static class OldCertificate implements java.security.Certificate {
        final PublicKey key;

        OldCertificate(PublicKey key) {
            this.key = key;
        }

        public Principal getGuarantor() {
            return null;
        }

        public Principal getPrincipal() {
            return null;
        }

        public PublicKey getPublicKey() {
            return key;
        }

        public void encode(OutputStream stream) {
        }

        public void decode(InputStream stream) {
        }

        public String getFormat() {
            return "test";
        }

        public String toString(boolean detailed) {
            return "old certificate";
        }
    }

    static void identities(PrivateKey priv, PublicKey pub, PublicKey otherPub) throws Exception {
        Scope scope = new Scope("company");
        Person alice = new Person("alice", scope);
        System.out.println("identity: " + alice + ", name " + alice.getName() + ", scope " + alice.getScope().getName()
                + ", info " + alice.getInfo() + ", key " + alice.getPublicKey() + ", certificates "
                + alice.certificates().length + ", scope size " + scope.size() + ", scope " + scope);
        alice.setPublicKey(pub);
        alice.setInfo("engineering");
        System.out.println("short form: " + alice.toString(false));
        try {
            new Person("alice", scope);
        } catch (KeyManagementException e) {
            System.out.println("name taken: " + e.getMessage());
        }
        System.out.println("found by key " + (scope.getIdentity(pub) == alice) + ", by principal "
                + (scope.getIdentity((Principal) alice) == alice));
        alice.addCertificate(new OldCertificate(pub));
        try {
            alice.addCertificate(new OldCertificate(otherPub));
        } catch (KeyManagementException e) {
            System.out.println("certificate of another key: KeyManagementException");
        }
        java.security.Certificate[] certs = alice.certificates();
        System.out.println("certificates " + certs.length);
        alice.removeCertificate(certs[0]);
        System.out.println("after remove " + alice.certificates().length);
        Person loose = new Person("carol");
        loose.addCertificate(new OldCertificate(otherPub));
        System.out.println("key taken from a certificate: " + otherPub.equals(loose.getPublicKey()));
        Person alice2 = new Person("alice");
        alice2.setPublicKey(pub);
        System.out.println("equal by name and key " + alice2.equals(new Person("ALICE") {
            {
                setPublicKey(ApiSigned.pubKey);
            }
        }) + ", not by name only " + alice2.equals(new Person("alice")) + ", same scope and name "
                + alice.equals(scope.getIdentity("alice")) + ", hash " + (alice.hashCode() == "alice".hashCode()));
        Seal seal = new Seal("seal");
        System.out.println("signer: " + seal + ", key " + seal.getPrivateKey());
        seal.setKeyPair(new KeyPair(pub, priv));
        System.out.println("signer key set: " + (seal.getPrivateKey() == priv) + " " + (seal.getPublicKey() == pub));
        try {
            seal.setKeyPair(new KeyPair(pub, null));
        } catch (java.security.InvalidParameterException e) {
            System.out.println("half a pair: InvalidParameterException");
        }
        System.out.println("system scope: " + IdentityScope.getSystemScope());
    }

    static PublicKey pubKey;

    public static void main(String[] args) throws Exception {
        CertificateFactory cf = CertificateFactory.getInstance("X.509");
        PublicKey pub = cf.generateCertificate(new ByteArrayInputStream(read("rsa-ca.der"))).getPublicKey();
        PublicKey otherPub = cf.generateCertificate(new ByteArrayInputStream(read("keytool.der"))).getPublicKey();
        PrivateKey priv = KeyFactory.getInstance("RSA").generatePrivate(new PKCS8EncodedKeySpec(read("rsa-ca.pk8")));
        pubKey = pub;
        signed(priv, pub, otherPub);
        keyRep(priv, pub);
        identities(priv, pub, otherPub);
    }
}
