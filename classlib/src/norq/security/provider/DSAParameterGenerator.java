/*
 * DSA domain parameters by the FIPS 186-2 method: q of 160 bits from a SHA-1 seed, p of L bits
 * (512 to 1024, a multiple of 64) searched from the same seed with q dividing p - 1, and
 * g = h^((p-1)/q) mod p for the least h >= 2 with g > 1.
 */
package norq.security.provider;

import java.math.BigInteger;
import java.security.AlgorithmParameterGeneratorSpi;
import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidParameterException;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.ProviderException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.DSAParameterSpec;
import java.security.spec.InvalidParameterSpecException;

public final class DSAParameterGenerator extends AlgorithmParameterGeneratorSpi {
    private int size = 1024;
    private SecureRandom random;

    public DSAParameterGenerator() {
    }

    static void checkSize(int size) {
        if (size < 512 || size > 1024 || size % 64 != 0) {
            throw new InvalidParameterException("Prime size must range from 512 to 1024 and be a multiple of 64");
        }
    }

    protected void engineInit(int size, SecureRandom random) {
        checkSize(size);
        this.size = size;
        this.random = random;
    }

    protected void engineInit(AlgorithmParameterSpec genParamSpec, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        throw new InvalidAlgorithmParameterException("Invalid parameter");
    }

    protected AlgorithmParameters engineGenerateParameters() {
        if (random == null) {
            random = new SecureRandom();
        }
        DSAParameterSpec spec = generate(size, random);
        try {
            AlgorithmParameters params = AlgorithmParameters.getInstance("DSA");
            params.init(spec);
            return params;
        } catch (NoSuchAlgorithmException e) {
            throw new ProviderException(e.getMessage(), e);
        } catch (InvalidParameterSpecException e) {
            throw new ProviderException(e.getMessage(), e);
        }
    }

    /** New parameters with an L-bit p. */
    static DSAParameterSpec generate(int bits, SecureRandom random) {
        MessageDigest sha;
        try {
            sha = MessageDigest.getInstance("SHA-1");
        } catch (NoSuchAlgorithmException e) {
            throw new ProviderException("SHA-1 not available", e);
        }
        final int g = 160;  // seed length in bits
        BigInteger twoG = BigInteger.ONE.shiftLeft(g);
        int n = (bits - 1) / 160;
        int b = (bits - 1) % 160;
        BigInteger twoL1 = BigInteger.ONE.shiftLeft(bits - 1);
        for (;;) {
            byte[] seedBytes = new byte[g / 8];
            random.nextBytes(seedBytes);
            BigInteger seed = new BigInteger(1, seedBytes);
            byte[] u1 = hash(sha, seed, twoG, g);
            byte[] u2 = hash(sha, seed.add(BigInteger.ONE), twoG, g);
            for (int i = 0; i < u1.length; i++) {
                u1[i] ^= u2[i];
            }
            BigInteger q = new BigInteger(1, u1).setBit(159).setBit(0);
            if (!q.isProbablePrime(100)) {
                continue;
            }
            BigInteger twoQ = q.shiftLeft(1);
            int offset = 2;
            for (int counter = 0; counter < 4096; counter++, offset += n + 1) {
                BigInteger w = BigInteger.ZERO;
                for (int k = 0; k <= n; k++) {
                    BigInteger v = new BigInteger(1, hash(sha, seed.add(BigInteger.valueOf(offset + k)), twoG, g));
                    if (k == n) {
                        v = v.mod(BigInteger.ONE.shiftLeft(b));
                    }
                    w = w.add(v.shiftLeft(160 * k));
                }
                BigInteger x = w.add(twoL1);
                BigInteger p = x.subtract(x.mod(twoQ).subtract(BigInteger.ONE));
                if (p.compareTo(twoL1) >= 0 && p.isProbablePrime(100)) {
                    return new DSAParameterSpec(p, q, generator(p, q));
                }
            }
        }
    }

    /** SHA-1 of (value mod 2^g) as g / 8 bytes. */
    private static byte[] hash(MessageDigest sha, BigInteger value, BigInteger twoG, int g) {
        byte[] bytes = RSACore.toBytes(value.mod(twoG), g / 8);
        return sha.digest(bytes);
    }

    static BigInteger generator(BigInteger p, BigInteger q) {
        BigInteger e = p.subtract(BigInteger.ONE).divide(q);
        for (BigInteger h = BigInteger.valueOf(2); ; h = h.add(BigInteger.ONE)) {
            BigInteger gen = h.modPow(e, p);
            if (gen.compareTo(BigInteger.ONE) > 0) {
                return gen;
            }
        }
    }
}
