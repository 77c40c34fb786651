package benchsec;

import java.math.BigInteger;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.SecureRandom;
import java.security.Signature;
import java.util.Random;

// Big-integer and RSA-2048 kernels in standard Java only, run by quirn and by the host's
// java -Xint on the same class files (tools/bench_security.sh). Results are what both VMs must
// agree on: bit lengths and verification outcomes, never values that depend on a random source.
public class RsaBench {
    static final String[] KERNELS = {"mul2048", "modPow2048", "prime1024", "keygen", "sign", "verify"};

    // count products of 2048-bit numbers; the sum of their bit lengths.
    static long mul2048(int count) {
        Random random = new Random(5);
        BigInteger a = new BigInteger(2048, random);
        BigInteger b = new BigInteger(2048, random);
        long bits = 0;
        for (int i = 0; i < count * 20; i++) {
            bits += a.multiply(b).bitLength() + a.multiply(a).bitLength();
        }
        return bits;
    }

    // count modPows with a 2048-bit odd modulus and exponent: an RSA private operation without CRT.
    static long modPow2048(int count) {
        Random random = new Random(3);
        BigInteger modulus = new BigInteger(2048, random).setBit(2047).setBit(0);
        long bits = 0;
        for (int i = 0; i < count; i++) {
            BigInteger base = new BigInteger(2047, random);
            BigInteger exponent = new BigInteger(2048, random);
            bits += base.modPow(exponent, modulus).bitLength() > 0 ? 1 : 0;
        }
        return bits;
    }

    // count 1024-bit probable primes (the half of an RSA-2048 key).
    static long prime1024(int count) {
        Random random = new Random(7);
        long bits = 0;
        for (int i = 0; i < count; i++) {
            bits += BigInteger.probablePrime(1024, random).bitLength();
        }
        return bits;
    }

    static KeyPair pair;
    static byte[] message = new byte[1000];
    static byte[] signature;

    // The key pair of sign and verify: the one keygen makes, from a seeded SHA1PRNG, so that a VM
    // makes the same key on every run and the work of sign and verify less keygen's is theirs.
    static KeyPair pair() throws Exception {
        if (pair == null) {
            keygen(1);
        }
        return pair;
    }

    // One RSA-2048 key pair (count is ignored: the prime search's cost varies from key to key);
    // the modulus's bit length.
    static long keygen(int count) throws Exception {
        KeyPairGenerator generator = KeyPairGenerator.getInstance("RSA");
        SecureRandom random = SecureRandom.getInstance("SHA1PRNG");
        random.setSeed("RsaBench".getBytes("UTF-8"));
        generator.initialize(2048, random);
        pair = generator.generateKeyPair();
        return ((java.security.interfaces.RSAPublicKey) pair.getPublic()).getModulus().bitLength();
    }

    // count SHA256withRSA signatures of 1000 bytes with one key (made untimed first).
    static long sign(int count) throws Exception {
        Signature s = Signature.getInstance("SHA256withRSA");
        long length = 0;
        for (int i = 0; i < count; i++) {
            s.initSign(pair().getPrivate());
            s.update(message);
            signature = s.sign();
            length += signature.length;
        }
        return length;
    }

    // count verifications of one signature (made untimed first).
    static long verify(int count) throws Exception {
        Signature s = Signature.getInstance("SHA256withRSA");
        long good = 0;
        for (int i = 0; i < count; i++) {
            s.initVerify(pair().getPublic());
            s.update(message);
            good += s.verify(signature) ? 1 : 0;
        }
        return good;
    }

    static long run(String kernel, int count) throws Exception {
        if (kernel.equals("mul2048")) return mul2048(count);
        if (kernel.equals("modPow2048")) return modPow2048(count);
        if (kernel.equals("prime1024")) return prime1024(count);
        if (kernel.equals("keygen")) return keygen(count);
        if (kernel.equals("sign")) return sign(count);
        if (kernel.equals("verify")) return verify(count);
        throw new IllegalArgumentException("no kernel " + kernel);
    }

    // Usage: RsaBench [count] [kernel|all|none]: one line per kernel run, "name ms result".
    // sign and verify make their key (and verify its signature) first, untimed.
    public static void main(String[] args) throws Exception {
        int count = args.length > 0 ? Integer.parseInt(args[0]) : 4;
        String which = args.length > 1 ? args[1] : "all";
        if (which.equals("none")) {
            return;
        }
        for (int i = 0; i < KERNELS.length; i++) {
            String kernel = KERNELS[i];
            if (!which.equals("all") && !which.equals(kernel)) {
                continue;
            }
            if (kernel.equals("sign") || kernel.equals("verify")) {
                pair();
                if (signature == null) {
                    sign(1);
                }
            }
            long start = System.nanoTime();
            long result = run(kernel, count);
            long ms = (System.nanoTime() - start) / 1000000;
            System.out.println(kernel + " " + ms + " " + result);
        }
    }
}
