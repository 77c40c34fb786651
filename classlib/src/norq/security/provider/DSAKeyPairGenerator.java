/*
 * DSA key pairs: x uniform in 1 .. q-1, y = g^x mod p. Without parameters of its own the
 * generator uses the fixed parameters of the requested size (512, 768 or 1024 bits; 1024 by
 * default) and makes new ones only for other sizes or when asked to.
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
import java.security.interfaces.DSAParams;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.DSAParameterSpec;

public final class DSAKeyPairGenerator extends KeyPairGeneratorSpi
        implements java.security.interfaces.DSAKeyPairGenerator {
    private int size = 1024;
    private DSAParams params;  // null: the fixed parameters of the size, or new ones
    private SecureRandom random;

    public DSAKeyPairGenerator() {
    }

    /** The fixed parameters of the size, or new ones made on the first generateKeyPair. */
    public void initialize(int modlen, SecureRandom random) {
        DSAParameterGenerator.checkSize(modlen);
        this.size = modlen;
        this.params = DSADefaults.get(modlen);
        this.random = random;
    }

    public void initialize(int modlen, boolean genParams, SecureRandom random) {
        DSAParameterGenerator.checkSize(modlen);
        if (!genParams && DSADefaults.get(modlen) == null) {
            throw new InvalidParameterException("No precomputed parameters for requested modulus size available");
        }
        this.size = modlen;
        this.params = genParams ? null : DSADefaults.get(modlen);
        this.random = random;
    }

    public void initialize(DSAParams params, SecureRandom random) {
        if (params == null) {
            throw new InvalidParameterException("Params must not be null");
        }
        this.params = new DSAParameterSpec(params.getP(), params.getQ(), params.getG());
        this.size = params.getP().bitLength();
        this.random = random;
    }

    public void initialize(AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        if (!(params instanceof DSAParameterSpec)) {
            throw new InvalidAlgorithmParameterException("Inappropriate parameter");
        }
        initialize((DSAParams) params, random);
    }

    public KeyPair generateKeyPair() {
        if (random == null) {
            random = new SecureRandom();
        }
        if (params == null) {
            params = DSADefaults.get(size);
            if (params == null) {
                params = DSAParameterGenerator.generate(size, random);
            }
        }
        BigInteger x = randomBelow(params.getQ(), random);
        BigInteger y = params.getG().modPow(x, params.getP());
        try {
            return new KeyPair(new DSAKeys.Public(y, params), new DSAKeys.Private(x, params));
        } catch (InvalidKeyException e) {
            throw new ProviderException(e.getMessage(), e);
        }
    }

    /** Uniform enough in 1 .. q-1: 64 extra random bits make the bias of the reduction negligible. */
    static BigInteger randomBelow(BigInteger q, SecureRandom random) {
        BigInteger c = new BigInteger(q.bitLength() + 64, random);
        return c.mod(q.subtract(BigInteger.ONE)).add(BigInteger.ONE);
    }
}
