import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.InputStream;
import java.math.BigInteger;
import java.security.AlgorithmParameters;
import java.security.KeyFactory;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.Signature;
import java.security.interfaces.DSAParams;
import java.security.interfaces.DSAPrivateKey;
import java.security.interfaces.DSAPublicKey;
import java.security.spec.DSAParameterSpec;
import java.security.spec.DSAPrivateKeySpec;
import java.security.spec.DSAPublicKeySpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;
import java.util.Arrays;

// SHA1withDSA against the host: its key pair and signature (sigfixtures/, made by
// tools/reference/signatures/make_fixtures.sh) verified here, our signatures with its private key
// verified by its public key (k is random, so the bytes differ), key pairs made here with its
// parameters, the key factory's round trips, the DSA parameters, and bad signatures.
public class DsaSignatures {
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

    static byte[] sign(PrivateKey key, byte[] message) throws Exception {
        Signature s = Signature.getInstance("SHA1withDSA");
        s.initSign(key);
        s.update(message);
        return s.sign();
    }

    static String verify(PublicKey key, byte[] message, byte[] signature) {
        try {
            Signature v = Signature.getInstance("DSA");
            v.initVerify(key);
            v.update(message);
            return String.valueOf(v.verify(signature));
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    static byte[] der(BigInteger r, BigInteger s) {
        byte[] a = r.toByteArray();
        byte[] b = s.toByteArray();
        byte[] out = new byte[6 + a.length + b.length];
        out[0] = 0x30;
        out[1] = (byte) (4 + a.length + b.length);
        out[2] = 2;
        out[3] = (byte) a.length;
        System.arraycopy(a, 0, out, 4, a.length);
        out[4 + a.length] = 2;
        out[5 + a.length] = (byte) b.length;
        System.arraycopy(b, 0, out, 6 + a.length, b.length);
        return out;
    }

    public static void main(String[] args) throws Exception {
        KeyFactory factory = KeyFactory.getInstance("DSA");
        byte[] publicBytes = read("dsa.x509");
        byte[] privateBytes = read("dsa.pk8");
        DSAPublicKey pub = (DSAPublicKey) factory.generatePublic(new X509EncodedKeySpec(publicBytes));
        DSAPrivateKey priv = (DSAPrivateKey) factory.generatePrivate(new PKCS8EncodedKeySpec(privateBytes));
        DSAParams params = pub.getParams();
        System.out.println("public: " + pub.getAlgorithm() + " " + pub.getFormat() + ", p " + params.getP().bitLength()
                + " bits, q " + params.getQ().bitLength() + " bits, encoding kept: " + Arrays.equals(pub.getEncoded(), publicBytes));
        System.out.println("private: " + priv.getAlgorithm() + " " + priv.getFormat() + ", y = g^x mod p "
                + params.getG().modPow(priv.getX(), params.getP()).equals(pub.getY())
                + ", encoding kept: " + Arrays.equals(priv.getEncoded(), privateBytes));

        byte[] message = read("message.bin");
        byte[] host = read("SHA1withDSA.sig");
        byte[] own = sign(priv, message);
        byte[] again = sign(priv, message);
        byte[] tampered = (byte[]) message.clone();
        tampered[0] ^= 1;
        System.out.println("host's signature verifies: " + verify(pub, message, host) + ", changed message " + verify(pub, tampered, host));
        System.out.println("own signature verifies: " + verify(pub, message, own) + ", a second one differs "
                + !Arrays.equals(own, again) + " and verifies " + verify(pub, message, again));

        // signatures that must fail: bad encodings throw, values out of range are false
        BigInteger q = params.getQ();
        byte[][] bad = {
            Arrays.copyOf(host, host.length - 1),
            Arrays.copyOf(host, host.length + 1),
            new byte[0],
            {0x30, 0x03, 0x02, 0x01, 0x01},
            {0x31, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01, 0x01},
            der(BigInteger.ZERO, BigInteger.ONE),
            der(BigInteger.ONE, q),
            der(q.add(BigInteger.ONE), BigInteger.ONE),
            der(BigInteger.ONE.negate(), BigInteger.ONE),
        };
        for (int i = 0; i < bad.length; i++) {
            System.out.println("bad signature " + hex(bad[i]).substring(0, Math.min(24, 2 * bad[i].length)) + ": "
                    + verify(pub, message, bad[i]));
        }

        // key factory
        DSAPublicKeySpec publicSpec = factory.getKeySpec(pub, DSAPublicKeySpec.class);
        DSAPrivateKeySpec privateSpec = factory.getKeySpec(priv, DSAPrivateKeySpec.class);
        System.out.println("spec round trips: " + factory.generatePublic(publicSpec).equals(pub) + " "
                + factory.generatePrivate(privateSpec).equals(priv) + ", encoded specs "
                + Arrays.equals(factory.getKeySpec(pub, X509EncodedKeySpec.class).getEncoded(), publicBytes) + " "
                + Arrays.equals(factory.getKeySpec(priv, PKCS8EncodedKeySpec.class).getEncoded(), privateBytes));
        try {
            factory.generatePrivate(new PKCS8EncodedKeySpec(read("rsa.pk8")));
            System.out.println("RSA key to the DSA factory: accepted");
        } catch (Exception e) {
            System.out.println("RSA key to the DSA factory: " + e.getClass().getName());
        }
        try {
            factory.generatePublic(new X509EncodedKeySpec(Arrays.copyOf(publicBytes, 200)));
            System.out.println("truncated DSA key: accepted");
        } catch (Exception e) {
            System.out.println("truncated DSA key: " + e.getClass().getName());
        }

        // a key pair of our own with the host's parameters; its signature verifies
        KeyPairGenerator generator = KeyPairGenerator.getInstance("DSA");
        generator.initialize(new DSAParameterSpec(params.getP(), params.getQ(), params.getG()));
        KeyPair pair = generator.generateKeyPair();
        DSAPublicKey newPub = (DSAPublicKey) pair.getPublic();
        DSAPrivateKey newPriv = (DSAPrivateKey) pair.getPrivate();
        BigInteger x = newPriv.getX();
        System.out.println("own key pair: 0 < x < q " + (x.signum() > 0 && x.compareTo(q) < 0) + ", y = g^x mod p "
                + params.getG().modPow(x, params.getP()).equals(newPub.getY()) + ", signs "
                + verify(newPub, message, sign(newPriv, message)) + ", host key rejects it " + verify(pub, message, sign(newPriv, message)));

        // algorithm parameters from the key's, through their DER form and back
        AlgorithmParameters ap = AlgorithmParameters.getInstance("DSA");
        System.out.println("uninitialised: " + ap.toString());
        try {
            ap.getEncoded();
        } catch (Exception e) {
            System.out.println("getEncoded before init: " + e.getClass().getName());
        }
        ap.init(new DSAParameterSpec(params.getP(), params.getQ(), params.getG()));
        byte[] encoded = ap.getEncoded();
        AlgorithmParameters back = AlgorithmParameters.getInstance("DSA");
        back.init(encoded);
        DSAParameterSpec spec = back.getParameterSpec(DSAParameterSpec.class);
        System.out.println("parameters: " + ap.getAlgorithm() + ", " + encoded.length + " bytes, round trip "
                + (spec.getP().equals(params.getP()) && spec.getQ().equals(q) && spec.getG().equals(params.getG()))
                + ", same encoding as ASN.1 " + Arrays.equals(back.getEncoded("ASN.1"), encoded));
        try {
            back.init(encoded);
        } catch (Exception e) {
            System.out.println("second init: " + e.getClass().getName());
        }
        try {
            AlgorithmParameters.getInstance("DSA").init(Arrays.copyOf(encoded, encoded.length - 2));
        } catch (Exception e) {
            System.out.println("truncated parameters: IOException " + (e instanceof java.io.IOException));
        }
    }
}
