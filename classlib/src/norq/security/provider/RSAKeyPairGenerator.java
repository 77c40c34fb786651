/*
 * RSA key pairs: two primes of half the modulus size each with their top two bits set (so that
 * the modulus has exactly the requested size), the private exponent modulo lcm(p-1, q-1), and
 * the CRT values. Default: 1024 bits, exponent 65537.
 */
package norq.security.provider;

import java.math.BigInteger;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.InvalidParameterException;
import java.security.KeyPair;
import java.security.KeyPairGeneratorSpi;
import java.security.ProviderException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.RSAKeyGenParameterSpec;

public final class RSAKeyPairGenerator extends KeyPairGeneratorSpi {
    static final int MIN_SIZE = 512;
    static final int MAX_SIZE = 16384;

    private int keySize = 1024;
    private BigInteger publicExponent = RSAKeyGenParameterSpec.F4;
    private SecureRandom random;

    public RSAKeyPairGenerator() {
    }

    public void initialize(int keysize, SecureRandom random) {
        checkSize(keysize);
        this.keySize = keysize;
        this.publicExponent = RSAKeyGenParameterSpec.F4;
        this.random = random;
    }

    public void initialize(AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        if (!(params instanceof RSAKeyGenParameterSpec)) {
            throw new InvalidAlgorithmParameterException("Params must be instance of RSAKeyGenParameterSpec");
        }
        RSAKeyGenParameterSpec spec = (RSAKeyGenParameterSpec) params;
        BigInteger e = spec.getPublicExponent();
        if (e == null) {
            e = RSAKeyGenParameterSpec.F4;
        }
        if (e.compareTo(BigInteger.valueOf(3)) < 0 || !e.testBit(0)) {
            throw new InvalidAlgorithmParameterException("Public exponent must be an odd number of 3 or more");
        }
        try {
            checkSize(spec.getKeysize());
        } catch (InvalidParameterException ex) {
            throw new InvalidAlgorithmParameterException(ex.getMessage());
        }
        if (e.bitLength() >= spec.getKeysize()) {
            throw new InvalidAlgorithmParameterException("Public exponent must be smaller than the modulus");
        }
        this.keySize = spec.getKeysize();
        this.publicExponent = e;
        this.random = random;
    }

    private static void checkSize(int size) {
        if (size < MIN_SIZE || size > MAX_SIZE) {
            throw new InvalidParameterException("RSA keys must be at least " + MIN_SIZE + " bits long and at most "
                    + MAX_SIZE);
        }
    }

    public KeyPair generateKeyPair() {
        if (random == null) {
            random = new SecureRandom();
        }
        BigInteger e = publicExponent;
        int pBits = (keySize + 1) / 2;
        int qBits = keySize - pBits;
        for (;;) {
            BigInteger p = prime(pBits, e);
            BigInteger q = prime(qBits, e);
            if (p.equals(q)) {
                continue;
            }
            if (p.compareTo(q) < 0) {
                BigInteger t = p;
                p = q;
                q = t;
            }
            BigInteger n = p.multiply(q);
            if (n.bitLength() != keySize) {
                continue;
            }
            BigInteger p1 = p.subtract(BigInteger.ONE);
            BigInteger q1 = q.subtract(BigInteger.ONE);
            BigInteger lambda = p1.divide(p1.gcd(q1)).multiply(q1);
            BigInteger d = e.modInverse(lambda);
            try {
                RSAPublicKeyImpl pub = new RSAPublicKeyImpl(n, e);
                RSAPrivateCrtKeyImpl priv = new RSAPrivateCrtKeyImpl(n, e, d, p, q, d.mod(p1), d.mod(q1),
                        q.modInverse(p));
                return new KeyPair(pub, priv);
            } catch (InvalidKeyException ex) {
                throw new ProviderException(ex.getMessage(), ex);
            }
        }
    }

    /** A probable prime of exactly bits bits, top two bits set, with p - 1 prime to e. */
    private BigInteger prime(int bits, BigInteger e) {
        for (;;) {
            BigInteger start = new BigInteger(bits, random).setBit(bits - 1).setBit(bits - 2).setBit(0);
            BigInteger p = start.subtract(BigInteger.valueOf(2)).nextProbablePrime();
            if (p.bitLength() == bits && p.testBit(bits - 2)
                    && p.subtract(BigInteger.ONE).gcd(e).equals(BigInteger.ONE)) {
                return p;
            }
        }
    }
}
