import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.math.BigInteger;
import java.nio.ByteBuffer;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.KeyFactory;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.Signature;
import java.security.cert.CertificateFactory;
import java.security.cert.X509Certificate;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.RSAPrivateCrtKeySpec;
import java.security.spec.RSAPrivateKeySpec;
import java.security.spec.RSAPublicKeySpec;
import java.security.spec.X509EncodedKeySpec;
import java.util.Arrays;

// RSA signatures against the host's: its keys (sigfixtures/, made by
// tools/reference/signatures/make_fixtures.sh) read through the key factory, its signatures
// verified, and our signatures with its private key equal to its bytes (PKCS #1 v1.5 is
// deterministic), then the key factory's translations and the errors of bad input.
public class RsaSignatures {
    static final String[] ALGORITHMS = {"MD5withRSA", "SHA1withRSA", "SHA256withRSA", "SHA384withRSA", "SHA512withRSA"};

    static byte[] read(String name) throws Exception {
        InputStream in = new FileInputStream("sigfixtures/" + name);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buffer = new byte[512];
        int n;
        while ((n = in.read(buffer)) > 0) {
            out.write(buffer, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < b.length; i++) {
            s.append(Integer.toHexString((b[i] & 0xff) | 0x100).substring(1));
        }
        return s.toString();
    }

    static boolean verify(String algorithm, PublicKey key, byte[] message, byte[] signature) throws Exception {
        Signature v = Signature.getInstance(algorithm);
        v.initVerify(key);
        v.update(message);
        return v.verify(signature);
    }

    interface Case {
        Object run() throws Exception;
    }

    static void attempt(String what, Case c) {
        try {
            System.out.println(what + ": " + c.run());
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        final KeyFactory factory = KeyFactory.getInstance("RSA");
        final byte[] publicBytes = read("rsa.x509");
        final byte[] privateBytes = read("rsa.pk8");
        final PublicKey pub = factory.generatePublic(new X509EncodedKeySpec(publicBytes));
        final PrivateKey priv = factory.generatePrivate(new PKCS8EncodedKeySpec(privateBytes));
        RSAPublicKey rsaPub = (RSAPublicKey) pub;
        System.out.println("public: " + pub.getAlgorithm() + " " + pub.getFormat() + " " + rsaPub.getModulus().bitLength()
                + " bits, e = " + rsaPub.getPublicExponent() + ", encoding kept: " + Arrays.equals(pub.getEncoded(), publicBytes));
        System.out.println("private: " + priv.getAlgorithm() + " " + priv.getFormat() + " CRT " + (priv instanceof RSAPrivateCrtKey)
                + ", encoding kept: " + Arrays.equals(priv.getEncoded(), privateBytes));
        final byte[] message = read("message.bin");

        for (int i = 0; i < ALGORITHMS.length; i++) {
            String algorithm = ALGORITHMS[i];
            byte[] host = read(algorithm + ".sig");
            Signature s = Signature.getInstance(algorithm);
            s.initSign(priv);
            s.update(message[0]);                          // the update overloads in turn
            s.update(message, 1, 99);
            s.update(ByteBuffer.wrap(message, 100, message.length - 100));
            byte[] own = s.sign();
            byte[] tampered = (byte[]) message.clone();
            tampered[150] ^= 1;
            byte[] badSignature = (byte[]) host.clone();
            badSignature[5] ^= 0x40;
            System.out.println(algorithm + ": host's verifies " + verify(algorithm, pub, message, host)
                    + ", own equals host's " + Arrays.equals(own, host)
                    + ", changed message " + verify(algorithm, pub, tampered, host)
                    + ", changed signature " + verify(algorithm, pub, message, badSignature));
            System.out.println("  " + hex(own));
        }

        // sign into a buffer at an offset; verify from an offset
        Signature s = Signature.getInstance("SHA1withRSA");
        s.initSign(priv);
        s.update(message);
        byte[] buffer = new byte[140];
        int length = s.sign(buffer, 5, 135);
        Signature v = Signature.getInstance("SHA1withRSA");
        v.initVerify(pub);
        v.update(message);
        System.out.println("into a buffer: " + length + " bytes, verify at offset " + v.verify(buffer, 5, length)
                + ", equal to host's " + Arrays.equals(Arrays.copyOfRange(buffer, 5, 5 + length), read("SHA1withRSA.sig")));
        s.update(message);
        attempt("signature longer than len", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("SHA1withRSA");
                s.initSign(priv);
                s.update(message);
                return Integer.valueOf(s.sign(new byte[200], 0, 100));
            }
        });

        // the key factory: specifications back and forth, a key without CRT values, a foreign key
        RSAPublicKeySpec publicSpec = factory.getKeySpec(pub, RSAPublicKeySpec.class);
        RSAPrivateCrtKeySpec crtSpec = factory.getKeySpec(priv, RSAPrivateCrtKeySpec.class);
        System.out.println("public spec round trip: " + factory.generatePublic(publicSpec).equals(pub));
        System.out.println("CRT spec round trip: " + factory.generatePrivate(crtSpec).equals(priv)
                + ", p*q = n " + crtSpec.getPrimeP().multiply(crtSpec.getPrimeQ()).equals(crtSpec.getModulus()));
        System.out.println("X.509 spec: " + Arrays.equals(factory.getKeySpec(pub, X509EncodedKeySpec.class).getEncoded(), publicBytes)
                + ", PKCS#8 spec: " + Arrays.equals(factory.getKeySpec(priv, PKCS8EncodedKeySpec.class).getEncoded(), privateBytes));
        PrivateKey plain = factory.generatePrivate(new RSAPrivateKeySpec(crtSpec.getModulus(), crtSpec.getPrivateExponent()));
        Signature p = Signature.getInstance("SHA256withRSA");
        p.initSign(plain);
        p.update(message);
        System.out.println("without CRT values: " + (plain instanceof RSAPrivateCrtKey) + ", same signature "
                + Arrays.equals(p.sign(), read("SHA256withRSA.sig")));
        final BigInteger modulus = rsaPub.getModulus();
        final BigInteger exponent = rsaPub.getPublicExponent();
        Key foreign = new RSAPublicKey() {
            public BigInteger getModulus() { return modulus; }
            public BigInteger getPublicExponent() { return exponent; }
            public String getAlgorithm() { return "RSA"; }
            public String getFormat() { return null; }
            public byte[] getEncoded() { return null; }
        };
        Key translated = factory.translateKey(foreign);
        System.out.println("translated: " + translated.equals(pub) + " " + translated.getFormat());

        // initVerify with a certificate: the leaf's signature by the CA, the DSA certificate's own
        CertificateFactory certificates = CertificateFactory.getInstance("X.509");
        String[][] pairs = {{"leaf.pem", "rsa-ca.pem"}, {"dsa.pem", "dsa.pem"}};
        for (int i = 0; i < pairs.length; i++) {
            X509Certificate subject = (X509Certificate) certificates.generateCertificate(new FileInputStream("certs/" + pairs[i][0]));
            X509Certificate issuer = (X509Certificate) certificates.generateCertificate(new FileInputStream("certs/" + pairs[i][1]));
            Signature c = Signature.getInstance(subject.getSigAlgName());
            c.initVerify(issuer);
            c.update(subject.getTBSCertificate());
            boolean good = c.verify(subject.getSignature());
            c.update(subject.getTBSCertificate(), 1, 100);
            System.out.println(pairs[i][0] + " signed by " + pairs[i][1] + " (" + subject.getSigAlgName() + "): " + good
                    + ", part of it " + c.verify(subject.getSignature()));
        }

        // bad input
        attempt("truncated X.509 key", new Case() {
            public Object run() throws Exception {
                return factory.generatePublic(new X509EncodedKeySpec(Arrays.copyOf(publicBytes, publicBytes.length - 1)));
            }
        });
        attempt("truncated PKCS#8 key", new Case() {
            public Object run() throws Exception {
                return factory.generatePrivate(new PKCS8EncodedKeySpec(Arrays.copyOf(privateBytes, 100)));
            }
        });
        attempt("garbage key", new Case() {
            public Object run() throws Exception {
                return factory.generatePublic(new X509EncodedKeySpec(new byte[] {0x30, (byte) 0x84, 0x7f, -1, -1, -1, 2, 1}));
            }
        });
        attempt("PKCS#8 spec for a public key", new Case() {
            public Object run() throws Exception {
                return factory.generatePublic(new PKCS8EncodedKeySpec(privateBytes));
            }
        });
        attempt("DSA key to the RSA factory", new Case() {
            public Object run() throws Exception {
                return factory.generatePublic(new X509EncodedKeySpec(read("dsa.x509")));
            }
        });
        attempt("DSA key to an RSA signature", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("SHA1withRSA");
                s.initVerify(KeyFactory.getInstance("DSA").generatePublic(new X509EncodedKeySpec(read("dsa.x509"))));
                return "accepted";
            }
        });
        attempt("signature one byte short", new Case() {
            public Object run() throws Exception {
                byte[] host = read("SHA1withRSA.sig");
                return Boolean.valueOf(verify("SHA1withRSA", pub, message, Arrays.copyOf(host, host.length - 1)));
            }
        });
        attempt("signature of all ones", new Case() {
            public Object run() throws Exception {
                byte[] ones = new byte[128];
                Arrays.fill(ones, (byte) 0xff);
                return Boolean.valueOf(verify("SHA1withRSA", pub, message, ones));
            }
        });
        attempt("SHA1withRSA signature as SHA256withRSA", new Case() {
            public Object run() throws Exception {
                return Boolean.valueOf(verify("SHA256withRSA", pub, message, read("SHA1withRSA.sig")));
            }
        });
        attempt("sign before initSign", new Case() {
            public Object run() throws Exception {
                return Signature.getInstance("SHA1withRSA").sign();
            }
        });
        attempt("update before init", new Case() {
            public Object run() throws Exception {
                Signature.getInstance("SHA1withRSA").update(message);
                return "accepted";
            }
        });
        attempt("verify after initSign", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("SHA1withRSA");
                s.initSign(priv);
                return Boolean.valueOf(s.verify(new byte[128]));
            }
        });
        attempt("null key", new Case() {
            public Object run() throws Exception {
                Signature.getInstance("SHA1withRSA").initVerify((PublicKey) null);
                return "accepted";
            }
        });
        attempt("no such signature", new Case() {
            public Object run() throws Exception {
                return Signature.getInstance("SHA1withFOO");
            }
        });
        attempt("translate a DSA key", new Case() {
            public Object run() throws Exception {
                return factory.translateKey(KeyFactory.getInstance("DSA").generatePublic(new X509EncodedKeySpec(read("dsa.x509"))));
            }
        });
    }
}
