import java.math.BigInteger;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidParameterException;
import java.security.KeyFactory;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.Signature;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.RSAKeyGenParameterSpec;
import java.security.spec.X509EncodedKeySpec;

// RSA key pairs made here: the key's arithmetic (n = pq, e d = 1 modulo lcm(p-1, q-1), the CRT
// values), signatures with them, their encodings through the key factory, and bad sizes.
public class RsaKeyGen {
    static void check(String what, KeyPair pair, int bits, BigInteger e) throws Exception {
        RSAPublicKey pub = (RSAPublicKey) pair.getPublic();
        RSAPrivateCrtKey priv = (RSAPrivateCrtKey) pair.getPrivate();
        BigInteger n = pub.getModulus();
        BigInteger p = priv.getPrimeP();
        BigInteger q = priv.getPrimeQ();
        BigInteger d = priv.getPrivateExponent();
        BigInteger p1 = p.subtract(BigInteger.ONE);
        BigInteger q1 = q.subtract(BigInteger.ONE);
        BigInteger lambda = p1.divide(p1.gcd(q1)).multiply(q1);
        System.out.println(what + ": " + n.bitLength() + " bits (wanted " + bits + "), e " + pub.getPublicExponent().equals(e)
                + ", n = pq " + p.multiply(q).equals(n)
                + ", primes " + (p.isProbablePrime(50) && q.isProbablePrime(50))
                + ", ed = 1 " + e.multiply(d).mod(lambda).equals(BigInteger.ONE)
                + ", CRT values " + (priv.getPrimeExponentP().equals(d.mod(p1)) && priv.getPrimeExponentQ().equals(d.mod(q1))
                        && priv.getCrtCoefficient().multiply(q).mod(p).equals(BigInteger.ONE)));
        byte[] message = what.getBytes("UTF-8");
        String[] algorithms = {"MD5withRSA", "SHA1withRSA", "SHA256withRSA"};
        for (int i = 0; i < algorithms.length; i++) {
            Signature s = Signature.getInstance(algorithms[i]);
            s.initSign(pair.getPrivate());
            s.update(message);
            byte[] signature = s.sign();
            Signature v = Signature.getInstance(algorithms[i]);
            v.initVerify(pair.getPublic());
            v.update(message);
            System.out.println("  " + algorithms[i] + ": " + signature.length + " bytes, verifies " + v.verify(signature));
        }
        KeyFactory factory = KeyFactory.getInstance("RSA");
        System.out.println("  encodings: " + factory.generatePublic(new X509EncodedKeySpec(pub.getEncoded())).equals(pub) + " "
                + factory.generatePrivate(new PKCS8EncodedKeySpec(priv.getEncoded())).equals(priv)
                + ", equal keys hash alike " + (factory.generatePublic(new X509EncodedKeySpec(pub.getEncoded())).hashCode() == pub.hashCode()));
    }

    public static void main(String[] args) throws Exception {
        KeyPairGenerator generator = KeyPairGenerator.getInstance("RSA");
        System.out.println(generator.getAlgorithm());
        generator.initialize(512);
        check("512 bits", generator.generateKeyPair(), 512, RSAKeyGenParameterSpec.F4);
        generator.initialize(new RSAKeyGenParameterSpec(576, RSAKeyGenParameterSpec.F0));
        check("576 bits, e = 3", generator.genKeyPair(), 576, BigInteger.valueOf(3));

        // SHA-512's DigestInfo does not fit a 512-bit block
        generator.initialize(512);
        KeyPair pair = generator.generateKeyPair();
        try {
            Signature s = Signature.getInstance("SHA512withRSA");
            s.initSign(pair.getPrivate());
            s.update(new byte[10]);
            s.sign();
            System.out.println("SHA512withRSA with 512 bits: signed");
        } catch (Exception e) {
            System.out.println("SHA512withRSA with 512 bits: " + (e instanceof java.security.GeneralSecurityException));
        }
        try {
            generator.initialize(256);
            System.out.println("256 bits: accepted");
        } catch (InvalidParameterException e) {
            System.out.println("256 bits: " + e.getClass().getName());
        }
        try {
            generator.initialize(new RSAKeyGenParameterSpec(1024, BigInteger.valueOf(4)));
            System.out.println("even exponent: accepted");
        } catch (InvalidAlgorithmParameterException e) {
            System.out.println("even exponent: " + e.getClass().getName());
        }
    }
}
