import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.math.BigInteger;
import java.security.KeyFactory;
import java.security.KeyPairGenerator;
import java.security.Signature;
import java.security.interfaces.RSAPrivateKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.RSAKeyGenParameterSpec;
import java.security.spec.RSAPublicKeySpec;
import java.security.spec.X509EncodedKeySpec;

// RSA public keys by exponent: below 3 they are refused wherever a key is made or taken (from
// numbers, an X.509 encoding, another provider's key to a signature or the key factory), so a "signature"
// that is just the padded block never verifies under e = 1; even exponents of 4 and more make
// keys, which verify nothing, and only key generation refuses them.
public class RsaWeakExponents {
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

    // SubjectPublicKeyInfo of RSA for (n, e), DER
    static byte[] spki(BigInteger n, BigInteger e) {
        byte[] key = tlv(0x30, cat(tlv(2, n.toByteArray()), tlv(2, e.toByteArray())));
        byte[] algorithm = {0x30, 0x0d, 0x06, 0x09, 0x2a, (byte) 0x86, 0x48, (byte) 0x86, (byte) 0xf7, 0x0d, 0x01, 0x01,
            0x01, 0x05, 0x00};
        return tlv(0x30, cat(algorithm, tlv(3, cat(new byte[] {0}, key))));
    }

    static byte[] cat(byte[] a, byte[] b) {
        byte[] c = new byte[a.length + b.length];
        System.arraycopy(a, 0, c, 0, a.length);
        System.arraycopy(b, 0, c, a.length, b.length);
        return c;
    }

    static byte[] tlv(int tag, byte[] content) {
        int n = content.length;
        byte[] header = n < 0x80 ? new byte[] {(byte) tag, (byte) n}
                : n < 0x100 ? new byte[] {(byte) tag, (byte) 0x81, (byte) n}
                : new byte[] {(byte) tag, (byte) 0x82, (byte) (n >> 8), (byte) n};
        return cat(header, content);
    }

    // an RSA public key of no provider
    static final class ForeignKey implements RSAPublicKey {
        private static final long serialVersionUID = 1L;

        final BigInteger n;
        final BigInteger e;

        ForeignKey(BigInteger n, BigInteger e) {
            this.n = n;
            this.e = e;
        }

        public BigInteger getModulus() {
            return n;
        }

        public BigInteger getPublicExponent() {
            return e;
        }

        public String getAlgorithm() {
            return "RSA";
        }

        public String getFormat() {
            return "X.509";
        }

        public byte[] getEncoded() {
            return spki(n, e);
        }
    }

    static String name(Exception e) {
        return e.getClass().getName() + (e.getCause() != null ? " (" + e.getCause().getClass().getName() + ")" : "");
    }

    public static void main(String[] args) throws Exception {
        KeyFactory factory = KeyFactory.getInstance("RSA");
        RSAPublicKey pub = (RSAPublicKey) factory.generatePublic(new X509EncodedKeySpec(read("rsa.x509")));
        RSAPrivateKey priv = (RSAPrivateKey) factory.generatePrivate(new PKCS8EncodedKeySpec(read("rsa.pk8")));
        BigInteger n = pub.getModulus();
        byte[] message = read("message.bin");

        // the padded block EM of SHA1withRSA for the message: e = 1 would take it as its own signature
        Signature signer = Signature.getInstance("SHA1withRSA");
        signer.initSign(priv);
        signer.update(message);
        byte[] good = signer.sign();
        int k = (n.bitLength() + 7) / 8;
        byte[] em = new BigInteger(1, good).modPow(pub.getPublicExponent(), n).toByteArray();
        byte[] block = new byte[k];
        System.arraycopy(em, 0, block, k - em.length, em.length);
        System.out.println("padded block starts " + (block[0] == 0 && block[1] == 1) + ", the real signature verifies "
                + verify(pub, message, good));

        long[] exponents = {1, 2, 0, -1, 3, 4, 6, 65536, 65537};
        for (long value : exponents) {
            BigInteger e = BigInteger.valueOf(value);
            StringBuilder line = new StringBuilder("e = " + value + ": numbers ");
            try {
                factory.generatePublic(new RSAPublicKeySpec(n, e));
                line.append("made");
            } catch (Exception x) {
                line.append(name(x));
            }
            if (value >= 0) {
                line.append(", X.509 ");
                try {
                    factory.generatePublic(new X509EncodedKeySpec(spki(n, e)));
                    line.append("made");
                } catch (Exception x) {
                    line.append(name(x));
                }
            }
            line.append(", translated ");
            try {
                factory.translateKey(new ForeignKey(n, e));
                line.append("made");
            } catch (Exception x) {
                line.append(name(x));
            }
            line.append(", padded block as signature ").append(verify(new ForeignKey(n, e), message, block));
            System.out.println(line);
        }

        KeyPairGenerator generator = KeyPairGenerator.getInstance("RSA");
        long[] generated = {1, 2, 4, 65536};
        for (long value : generated) {
            try {
                generator.initialize(new RSAKeyGenParameterSpec(1024, BigInteger.valueOf(value)));
                System.out.println("generator with e = " + value + ": accepted");
            } catch (Exception x) {
                System.out.println("generator with e = " + value + ": " + name(x));
            }
        }
    }

    static String verify(RSAPublicKey key, byte[] message, byte[] signature) {
        try {
            Signature v = Signature.getInstance("SHA1withRSA");
            v.initVerify(key);
            v.update(message);
            return String.valueOf(v.verify(signature));
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }
}
