import java.math.BigInteger;
import java.security.AlgorithmParameterGenerator;
import java.security.AlgorithmParameters;
import java.security.InvalidParameterException;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.SecureRandom;
import java.security.Signature;
import java.security.interfaces.DSAParams;
import java.security.interfaces.DSAPrivateKey;
import java.security.interfaces.DSAPublicKey;
import java.security.spec.DSAParameterSpec;

// DSA key pairs and domain parameters made here: the parameters' structure (q of 160 bits
// dividing p - 1, g of order q), keys in range, signatures that verify, and bad sizes.
public class DsaKeyGen {
    static String params(DSAParams p) {
        BigInteger one = BigInteger.ONE;
        return "p " + p.getP().bitLength() + " bits, q " + p.getQ().bitLength() + " bits, primes "
                + (p.getP().isProbablePrime(40) && p.getQ().isProbablePrime(40))
                + ", q | p-1 " + p.getP().subtract(one).mod(p.getQ()).signum() + ", g^q = 1 "
                + p.getG().modPow(p.getQ(), p.getP()).equals(one) + ", g > 1 " + (p.getG().compareTo(one) > 0);
    }

    static void pair(String what, KeyPair pair) throws Exception {
        DSAPublicKey pub = (DSAPublicKey) pair.getPublic();
        DSAPrivateKey priv = (DSAPrivateKey) pair.getPrivate();
        DSAParams p = pub.getParams();
        BigInteger x = priv.getX();
        Signature s = Signature.getInstance("SHA1withDSA");
        s.initSign(priv);
        s.update(what.getBytes("UTF-8"));
        byte[] signature = s.sign();
        Signature v = Signature.getInstance("SHA1withDSA");
        v.initVerify(pub);
        v.update(what.getBytes("UTF-8"));
        System.out.println(what + ": " + params(p) + "; 0 < x < q " + (x.signum() > 0 && x.compareTo(p.getQ()) < 0)
                + ", y = g^x " + p.getG().modPow(x, p.getP()).equals(pub.getY()) + ", signature verifies " + v.verify(signature));
    }

    public static void main(String[] args) throws Exception {
        KeyPairGenerator generator = KeyPairGenerator.getInstance("DSA");
        int[] sizes = {512, 1024};
        for (int i = 0; i < sizes.length; i++) {
            generator.initialize(sizes[i]);
            pair(sizes[i] + " bits", generator.generateKeyPair());
        }
        AlgorithmParameterGenerator parameterGenerator = AlgorithmParameterGenerator.getInstance("DSA");
        SecureRandom seeded = SecureRandom.getInstance("SHA1PRNG");  // the same search on every run
        seeded.setSeed(new byte[] {52});
        parameterGenerator.init(512, seeded);
        AlgorithmParameters made = parameterGenerator.generateParameters();
        DSAParameterSpec spec = made.getParameterSpec(DSAParameterSpec.class);
        System.out.println("generated parameters: " + made.getAlgorithm() + ", " + params(spec));
        generator.initialize(spec);
        pair("with generated parameters", generator.generateKeyPair());
        int[] badSizes = {256, 600, 4096};
        for (int i = 0; i < badSizes.length; i++) {
            try {
                generator.initialize(badSizes[i]);
                System.out.println(badSizes[i] + " bits: accepted");
            } catch (InvalidParameterException e) {
                System.out.println(badSizes[i] + " bits: " + e.getClass().getName());
            }
        }
    }
}
