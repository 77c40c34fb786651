// The engine classes' documented states and argument checks, over the algorithms the NORQ
// provider has (the RSA key pair is the certificate fixtures'): digests, signatures, key factories and generators, ciphers (with wrapping,
// sealed objects and the null cipher), MACs, secret-key factories and the Security lookups.
import java.math.BigInteger;
import java.nio.ByteBuffer;
import java.security.*;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.*;
import java.util.Arrays;
import java.util.Set;
import java.util.TreeSet;
import javax.crypto.*;
import javax.crypto.spec.*;

public class ApiEngines {
    interface Case {
        Object run() throws Exception;
    }

    static void attempt(String what, Case c) {
        String result;
        try {
            Object r = c.run();
            if (r instanceof byte[]) {
                result = hex((byte[]) r);
            } else if (r instanceof Key) {
                result = ((Key) r).getAlgorithm() + "/" + ((Key) r).getFormat() + " " + hex(((Key) r).getEncoded());
            } else {
                result = String.valueOf(r);
            }
        } catch (Exception e) {
            result = e.getClass().getName();
        }
        System.out.println("  " + what + ": " + result);
    }

    static String hex(byte[] b) {
        if (b == null) {
            return "null";
        }
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(String.format("%02x", x & 0xff));
        }
        return s.toString();
    }

    static KeyPair rsa;

    static void digests() {
        System.out.println("digests");
        attempt("isEqual", new Case() { public Object run() { return MessageDigest.isEqual(new byte[] {1, 2}, new byte[] {1, 2}) + " " + MessageDigest.isEqual(new byte[] {1}, new byte[] {1, 2}); } });
        attempt("length SHA-384", new Case() { public Object run() throws Exception { return MessageDigest.getInstance("SHA-384").getDigestLength(); } });
        attempt("alias SHA", new Case() { public Object run() throws Exception { return MessageDigest.getInstance("SHA").getAlgorithm(); } });
        attempt("lower case name", new Case() { public Object run() throws Exception { return MessageDigest.getInstance("sha-256").getAlgorithm(); } });
        attempt("digest into short buffer", new Case() {
            public Object run() throws Exception {
                return MessageDigest.getInstance("MD5").digest(new byte[10], 0, 10);
            }
        });
        attempt("digest into buffer", new Case() {
            public Object run() throws Exception {
                byte[] out = new byte[20];
                int n = MessageDigest.getInstance("MD5").digest(out, 2, 18);
                return n + " " + hex(out);
            }
        });
        attempt("clone midway", new Case() {
            public Object run() throws Exception {
                MessageDigest md = MessageDigest.getInstance("SHA-256");
                md.update("abc".getBytes());
                MessageDigest copy = (MessageDigest) md.clone();
                md.update("def".getBytes());
                return hex(copy.digest()).substring(0, 16) + " " + hex(md.digest()).substring(0, 16);
            }
        });
        attempt("reset", new Case() {
            public Object run() throws Exception {
                MessageDigest md = MessageDigest.getInstance("SHA-1");
                md.update((byte) 1);
                md.reset();
                return md.digest();
            }
        });
        attempt("byte buffer update", new Case() {
            public Object run() throws Exception {
                MessageDigest md = MessageDigest.getInstance("MD5");
                ByteBuffer b = ByteBuffer.wrap("hello world".getBytes());
                b.position(6);
                md.update(b);
                return hex(md.digest()) + " at " + b.position();
            }
        });
        attempt("unknown", new Case() { public Object run() throws Exception { return MessageDigest.getInstance("SHA-3"); } });
        attempt("null name", new Case() { public Object run() throws Exception { return MessageDigest.getInstance(null); } });
        attempt("unknown provider", new Case() { public Object run() throws Exception { return MessageDigest.getInstance("MD5", "NoSuch"); } });
        attempt("empty provider", new Case() { public Object run() throws Exception { return MessageDigest.getInstance("MD5", ""); } });
        attempt("update bad range", new Case() {
            public Object run() throws Exception {
                MessageDigest.getInstance("MD5").update(new byte[4], 2, 3);
                return "updated";
            }
        });
    }

    static void signatures() throws Exception {
        System.out.println("signatures");
        final byte[] data = "message".getBytes("US-ASCII");
        attempt("sign uninitialized", new Case() { public Object run() throws Exception { return Signature.getInstance("SHA1withRSA").sign(); } });
        attempt("update uninitialized", new Case() {
            public Object run() throws Exception {
                Signature.getInstance("SHA1withRSA").update(data);
                return "updated";
            }
        });
        attempt("verify after initSign", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("SHA256withRSA");
                s.initSign(rsa.getPrivate());
                return s.verify(new byte[256]);
            }
        });
        attempt("init with a DSA engine", new Case() {
            public Object run() throws Exception {
                Signature.getInstance("SHA1withDSA").initSign(rsa.getPrivate());
                return "initialized";
            }
        });
        attempt("sign twice the same", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("SHA256withRSA");
                s.initSign(rsa.getPrivate());
                s.update(data);
                byte[] a = s.sign();
                s.update(data);
                return Arrays.equals(a, s.sign());
            }
        });
        attempt("sign into a buffer", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("MD5withRSA");
                s.initSign(rsa.getPrivate());
                s.update(data);
                return s.sign(new byte[300], 10, 290);
            }
        });
        attempt("sign into a short buffer", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("MD5withRSA");
                s.initSign(rsa.getPrivate());
                return s.sign(new byte[100], 0, 100);
            }
        });
        attempt("verify a short signature", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("SHA1withRSA");
                s.initVerify(rsa.getPublic());
                s.update(data);
                return s.verify(new byte[10]);
            }
        });
        attempt("verify a slice", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("SHA1withRSA");
                s.initSign(rsa.getPrivate());
                s.update(data);
                byte[] sig = s.sign();
                byte[] padded = new byte[sig.length + 4];
                System.arraycopy(sig, 0, padded, 2, sig.length);
                s.initVerify(rsa.getPublic());
                s.update(data);
                return s.verify(padded, 2, sig.length);
            }
        });
        attempt("algorithm and provider", new Case() {
            public Object run() throws Exception {
                Signature s = Signature.getInstance("SHA512withRSA");
                return s.getAlgorithm() + " " + (s.getProvider() != null);
            }
        });
        for (final String algorithm : new String[] {"SHA1withRSA", "SHA1withDSA"}) {
            attempt("setParameter " + algorithm, new Case() {
                public Object run() throws Exception {
                    Signature s = Signature.getInstance(algorithm);
                    s.setParameter(null);
                    s.setParameter(new PSSParameterSpec(20));
                    return "set";
                }
            });
        }
    }

    static void keys() throws Exception {
        System.out.println("keys");
        final KeyFactory kf = KeyFactory.getInstance("RSA");
        final RSAPublicKey pub = (RSAPublicKey) rsa.getPublic();
        attempt("public spec", new Case() {
            public Object run() throws Exception {
                RSAPublicKeySpec spec = kf.getKeySpec(pub, RSAPublicKeySpec.class);
                return spec.getPublicExponent() + " " + spec.getModulus().equals(pub.getModulus());
            }
        });
        attempt("X.509 spec", new Case() {
            public Object run() throws Exception {
                return Arrays.equals(kf.getKeySpec(pub, X509EncodedKeySpec.class).getEncoded(), pub.getEncoded());
            }
        });
        attempt("private spec as public", new Case() { public Object run() throws Exception { return kf.getKeySpec(pub, RSAPrivateKeySpec.class); } });
        attempt("crt spec", new Case() {
            public Object run() throws Exception {
                RSAPrivateCrtKeySpec spec = kf.getKeySpec(rsa.getPrivate(), RSAPrivateCrtKeySpec.class);
                return spec.getPrimeP().multiply(spec.getPrimeQ()).equals(spec.getModulus());
            }
        });
        attempt("round trip", new Case() {
            public Object run() throws Exception {
                PublicKey again = kf.generatePublic(new RSAPublicKeySpec(pub.getModulus(), pub.getPublicExponent()));
                return again.equals(pub) + " " + (again.hashCode() == pub.hashCode());
            }
        });
        attempt("wrong spec kind", new Case() { public Object run() throws Exception { return kf.generatePublic(new DSAPublicKeySpec(BigInteger.ONE, BigInteger.ONE, BigInteger.ONE, BigInteger.ONE)); } });
        attempt("garbage X.509", new Case() { public Object run() throws Exception { return kf.generatePublic(new X509EncodedKeySpec(new byte[] {48, 0})); } });
        attempt("translate own", new Case() { public Object run() throws Exception { return kf.translateKey(pub).equals(pub); } });
        attempt("pair generator 512, exponent 3", new Case() {
            public Object run() throws Exception {
                KeyPairGenerator g = KeyPairGenerator.getInstance("RSA");
                g.initialize(new RSAKeyGenParameterSpec(512, RSAKeyGenParameterSpec.F0));
                KeyPair p = g.generateKeyPair();
                RSAPublicKey k = (RSAPublicKey) p.getPublic();
                return k.getModulus().bitLength() + " " + k.getPublicExponent() + " " + p.getPrivate().getFormat() + " "
                        + g.getAlgorithm();
            }
        });
        attempt("DSA generator wrong spec", new Case() {
            public Object run() throws Exception {
                KeyPairGenerator.getInstance("DSA").initialize(new RSAKeyGenParameterSpec(512, RSAKeyGenParameterSpec.F4));
                return "initialized";
            }
        });
        attempt("key pair parts", new Case() {
            public Object run() {
                KeyPair p = new KeyPair(null, null);
                return p.getPublic() + " " + p.getPrivate();
            }
        });
        attempt("DSA parameters", new Case() {
            public Object run() throws Exception {
                AlgorithmParameters ap = AlgorithmParameters.getInstance("DSA");
                ap.init(new DSAParameterSpec(BigInteger.valueOf(23), BigInteger.valueOf(11), BigInteger.valueOf(4)));
                DSAParameterSpec back = ap.getParameterSpec(DSAParameterSpec.class);
                return hex(ap.getEncoded()) + " " + back.getP() + " " + back.getQ() + " " + back.getG();
            }
        });
        attempt("parameters uninitialized", new Case() { public Object run() throws Exception { return AlgorithmParameters.getInstance("DSA").getEncoded(); } });
        attempt("parameters twice", new Case() {
            public Object run() throws Exception {
                AlgorithmParameters ap = AlgorithmParameters.getInstance("DSA");
                DSAParameterSpec s = new DSAParameterSpec(BigInteger.valueOf(23), BigInteger.valueOf(11), BigInteger.valueOf(4));
                ap.init(s);
                ap.init(s);
                return "twice";
            }
        });
    }

    static void ciphers() throws Exception {
        System.out.println("ciphers");
        final SecretKey aes = new SecretKeySpec(new byte[16], "AES");
        final IvParameterSpec iv = new IvParameterSpec(new byte[16]);
        attempt("update uninitialized", new Case() { public Object run() throws Exception { return Cipher.getInstance("AES/ECB/NoPadding").update(new byte[16]); } });
        attempt("bad transformation", new Case() { public Object run() throws Exception { return Cipher.getInstance("AES/ECB"); } });
        attempt("unknown padding", new Case() { public Object run() throws Exception { return Cipher.getInstance("AES/ECB/NoSuchPadding"); } });
        attempt("unknown mode", new Case() { public Object run() throws Exception { return Cipher.getInstance("AES/XYZ/NoPadding"); } });
        attempt("empty transformation", new Case() { public Object run() throws Exception { return Cipher.getInstance(""); } });
        attempt("null transformation", new Case() { public Object run() throws Exception { return Cipher.getInstance(null); } });
        attempt("block size and output", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/CBC/PKCS5Padding");
                c.init(Cipher.ENCRYPT_MODE, aes, iv);
                return c.getBlockSize() + " " + c.getOutputSize(17) + " " + hex(c.getIV()) + " " + c.getAlgorithm();
            }
        });
        attempt("CBC without IV decrypting", new Case() {
            public Object run() throws Exception {
                Cipher.getInstance("AES/CBC/PKCS5Padding").init(Cipher.DECRYPT_MODE, aes);
                return "initialized";
            }
        });
        attempt("CBC made IV", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/CBC/PKCS5Padding");
                c.init(Cipher.ENCRYPT_MODE, aes);
                return c.getIV().length + " " + c.getParameters().getAlgorithm();
            }
        });
        attempt("ECB parameters", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/ECB/NoPadding");
                c.init(Cipher.ENCRYPT_MODE, aes);
                return c.getIV() + " " + c.getParameters();
            }
        });
        attempt("wrong IV length", new Case() {
            public Object run() throws Exception {
                Cipher.getInstance("AES/CBC/NoPadding").init(Cipher.ENCRYPT_MODE, aes, new IvParameterSpec(new byte[8]));
                return "initialized";
            }
        });
        attempt("wrong key size", new Case() {
            public Object run() throws Exception {
                Cipher.getInstance("AES").init(Cipher.ENCRYPT_MODE, new SecretKeySpec(new byte[15], "AES"));
                return "initialized";
            }
        });
        attempt("bad mode number", new Case() {
            public Object run() throws Exception {
                Cipher.getInstance("AES").init(9, aes);
                return "initialized";
            }
        });
        attempt("NoPadding partial block", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/ECB/NoPadding");
                c.init(Cipher.ENCRYPT_MODE, aes);
                return c.doFinal(new byte[17]);
            }
        });
        attempt("bad padding", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/ECB/PKCS5Padding");
                c.init(Cipher.DECRYPT_MODE, aes);
                return c.doFinal(new byte[16]);
            }
        });
        attempt("short output buffer", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/ECB/PKCS5Padding");
                c.init(Cipher.ENCRYPT_MODE, aes);
                return c.doFinal(new byte[5], 0, 5, new byte[8], 0);
            }
        });
        attempt("doFinal resets", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/CBC/PKCS5Padding");
                c.init(Cipher.ENCRYPT_MODE, aes, iv);
                byte[] a = c.doFinal("same".getBytes());
                return Arrays.equals(a, c.doFinal("same".getBytes())) + " " + hex(a);
            }
        });
        attempt("wrap and unwrap", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/ECB/NoPadding");
                c.init(Cipher.WRAP_MODE, aes);
                byte[] wrapped = c.wrap(new SecretKeySpec(new byte[] {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "HmacSHA1"));
                c.init(Cipher.UNWRAP_MODE, aes);
                return c.unwrap(wrapped, "HmacSHA1", Cipher.SECRET_KEY);
            }
        });
        attempt("wrap in encrypt mode", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/ECB/NoPadding");
                c.init(Cipher.ENCRYPT_MODE, aes);
                return c.wrap(aes);
            }
        });
        attempt("max key length", new Case() { public Object run() throws Exception { return Cipher.getMaxAllowedKeyLength("AES") > 128; } });
        attempt("null cipher", new Case() {
            public Object run() throws Exception {
                NullCipher n = new NullCipher();
                return hex(n.doFinal(new byte[] {1, 2, 3})) + " " + n.getBlockSize() + " " + n.getIV().length;
            }
        });
        attempt("sealed object", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/CBC/PKCS5Padding");
                c.init(Cipher.ENCRYPT_MODE, aes, iv);
                SealedObject so = new SealedObject("sealed text", c);
                return so.getAlgorithm() + " " + so.getObject(aes) + " " + so.getObject(new NullCipher()).getClass().getSimpleName();
            }
        });
        attempt("sealed with a cipher for decryption", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/ECB/PKCS5Padding");
                c.init(Cipher.ENCRYPT_MODE, aes);
                SealedObject so = new SealedObject("x", c);
                Cipher d = Cipher.getInstance("AES/ECB/PKCS5Padding");
                d.init(Cipher.DECRYPT_MODE, aes);
                return so.getObject(d);
            }
        });
        attempt("sealed wrong key", new Case() {
            public Object run() throws Exception {
                Cipher c = Cipher.getInstance("AES/ECB/PKCS5Padding");
                c.init(Cipher.ENCRYPT_MODE, aes);
                return new SealedObject("x", c).getObject(new SecretKeySpec(new byte[] {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6}, "AES"));
            }
        });
        attempt("encrypted key info names", new Case() {
            public Object run() throws Exception {
                StringBuilder names = new StringBuilder();
                for (String name : new String[] {"1.2.840.113549.1.5.3", "1.2.840.113549.1.12.1.3", "pbewithsha1andrc2_40",
                    "1.2.3.4"}) {
                    names.append(new EncryptedPrivateKeyInfo(name, new byte[] {1}).getAlgName()).append(' ');
                }
                return names;
            }
        });
        attempt("encrypted key info empty data", new Case() {
            public Object run() throws Exception {
                return new EncryptedPrivateKeyInfo("PBEWithMD5AndDES", new byte[0]);
            }
        });
        attempt("encrypted key info unknown name", new Case() {
            public Object run() throws Exception {
                return new EncryptedPrivateKeyInfo("NoSuchAlgorithm", new byte[1]);
            }
        });
        attempt("DESede key factory", new Case() {
            public Object run() throws Exception {
                SecretKeyFactory f = SecretKeyFactory.getInstance("DESede");
                SecretKey k = f.generateSecret(new DESedeKeySpec(new byte[24]));
                DESedeKeySpec spec = (DESedeKeySpec) f.getKeySpec(k, DESedeKeySpec.class);
                return k.getAlgorithm() + " " + k.getFormat() + " " + spec.getKey().length;
            }
        });
        attempt("key generator AES 192", new Case() {
            public Object run() throws Exception {
                KeyGenerator g = KeyGenerator.getInstance("AES");
                g.init(192);
                return g.generateKey().getEncoded().length + " " + g.getAlgorithm();
            }
        });
        attempt("key generator AES 100", new Case() {
            public Object run() throws Exception {
                KeyGenerator.getInstance("AES").init(100);
                return "initialized";
            }
        });
    }

    static void macs() {
        System.out.println("MACs");
        final SecretKey key = new SecretKeySpec("key".getBytes(), "HmacSHA256");
        attempt("uninitialized", new Case() { public Object run() throws Exception { return Mac.getInstance("HmacSHA256").doFinal(); } });
        attempt("length", new Case() { public Object run() throws Exception { return Mac.getInstance("HmacSHA512").getMacLength(); } });
        attempt("clone and reset", new Case() {
            public Object run() throws Exception {
                Mac m = Mac.getInstance("HmacSHA256");
                m.init(key);
                m.update("abc".getBytes());
                Mac copy = (Mac) m.clone();
                byte[] a = m.doFinal();
                m.update("abc".getBytes());
                return Arrays.equals(a, copy.doFinal()) + " " + Arrays.equals(a, m.doFinal());
            }
        });
        attempt("doFinal into short buffer", new Case() {
            public Object run() throws Exception {
                Mac m = Mac.getInstance("HmacMD5");
                m.init(key);
                m.doFinal(new byte[10], 0);
                return "done";
            }
        });
        attempt("init with parameters", new Case() {
            public Object run() throws Exception {
                Mac.getInstance("HmacSHA1").init(key, new IvParameterSpec(new byte[8]));
                return "initialized";
            }
        });
        attempt("null key", new Case() {
            public Object run() throws Exception {
                Mac.getInstance("HmacSHA1").init(null);
                return "initialized";
            }
        });
    }

    static void lookups() {
        System.out.println("lookups");
        attempt("digest algorithms", new Case() {
            public Object run() {
                Set<String> names = new TreeSet<String>(Security.getAlgorithms("MessageDigest"));
                return names.contains("SHA-256") + " " + names.contains("MD5") + " " + Security.getAlgorithms("NoSuchService").size();
            }
        });
        attempt("providers for SHA-256", new Case() {
            public Object run() {
                Provider[] p = Security.getProviders("MessageDigest.SHA-256");
                return p != null && p.length > 0;
            }
        });
        attempt("providers for nothing", new Case() { public Object run() { return Security.getProviders("MessageDigest.NoSuch"); } });
        attempt("bad filter", new Case() { public Object run() { return Security.getProviders("NoDot"); } });
        attempt("property", new Case() {
            public Object run() {
                Security.setProperty("api.test", "value");
                return Security.getProperty("api.test") + " " + Security.getProperty("api.unset");
            }
        });
        attempt("add twice", new Case() {
            public Object run() {
                Provider p = new Provider("ApiExtra", 1.0, "extra") {
                };
                int at = Security.addProvider(p);
                int again = Security.addProvider(p);
                Security.removeProvider("ApiExtra");
                return (at > 0) + " " + again + " " + Security.getProvider("ApiExtra");
            }
        });
        attempt("insert at 0", new Case() {
            public Object run() {
                Provider p = new Provider("ApiFirst", 1.0, "first") {
                };
                String first = Security.getProviders()[0].getName();
                int at = Security.insertProviderAt(p, 0);
                boolean atEnd = at == Security.getProviders().length;
                boolean firstKept = Security.getProviders()[0].getName().equals(first);
                Security.removeProvider("ApiFirst");
                return atEnd + " " + firstKept;
            }
        });
    }

    public static void main(String[] args) throws Exception {
        java.security.cert.Certificate cert = java.security.cert.CertificateFactory.getInstance("X.509")
                .generateCertificate(new java.io.FileInputStream("certs/rsa-ca.der"));
        java.io.File pk8 = new java.io.File("certs/rsa-ca.pk8");
        byte[] encoded = new byte[(int) pk8.length()];
        java.io.DataInputStream in = new java.io.DataInputStream(new java.io.FileInputStream(pk8));
        in.readFully(encoded);
        in.close();
        rsa = new KeyPair(cert.getPublicKey(), KeyFactory.getInstance("RSA").generatePrivate(new PKCS8EncodedKeySpec(encoded)));
        digests();
        signatures();
        keys();
        ciphers();
        macs();
        lookups();
    }
}
