/*
 * Cryptographically strong random numbers from a provider's generator (SHA1PRNG by default).
 * java.util.Random's constructor calls setSeed(long) before the generator exists; that call is
 * ignored, so a generator seeds itself unless setSeed is called before its first use.
 */
package java.security;

import norq.security.EngineLookup;

public class SecureRandom extends java.util.Random {
    private static final long serialVersionUID = 4940670005562187L;
    private static final String DEFAULT_ALGORITHM = "SHA1PRNG";

    private static SecureRandom seedSource;

    private final SecureRandomSpi secureRandomSpi;
    private final Provider provider;
    private final String algorithm;

    public SecureRandom() {
        super(0);
        EngineLookup.Found f = defaultGenerator();
        secureRandomSpi = (SecureRandomSpi) f.impl;
        provider = f.provider;
        algorithm = f.service.getAlgorithm();
    }

    public SecureRandom(byte[] seed) {
        this();
        setSeed(seed);
    }

    protected SecureRandom(SecureRandomSpi secureRandomSpi, Provider provider) {
        this(secureRandomSpi, provider, null);
    }

    private SecureRandom(SecureRandomSpi secureRandomSpi, Provider provider, String algorithm) {
        super(0);
        this.secureRandomSpi = secureRandomSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    private static EngineLookup.Found defaultGenerator() {
        try {
            return EngineLookup.find("SecureRandom", DEFAULT_ALGORITHM, SecureRandomSpi.class);
        } catch (NoSuchAlgorithmException e) {
            Provider[] all = Security.getProviders();
            for (int i = 0; i < all.length; i++) {
                for (Provider.Service s : all[i].getServices()) {
                    if (s.getType().equals("SecureRandom")) {
                        try {
                            return EngineLookup.find("SecureRandom", s.getAlgorithm(), SecureRandomSpi.class, all[i]);
                        } catch (NoSuchAlgorithmException next) {
                            // try the next one
                        }
                    }
                }
            }
            throw new ProviderException("No SecureRandom implementation available", e);
        }
    }

    public static SecureRandom getInstance(String algorithm) throws NoSuchAlgorithmException {
        EngineLookup.Found f = EngineLookup.find("SecureRandom", algorithm, SecureRandomSpi.class);
        return new SecureRandom((SecureRandomSpi) f.impl, f.provider, algorithm);
    }

    public static SecureRandom getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        EngineLookup.Found f = EngineLookup.find("SecureRandom", algorithm, SecureRandomSpi.class, provider);
        return new SecureRandom((SecureRandomSpi) f.impl, f.provider, algorithm);
    }

    public static SecureRandom getInstance(String algorithm, Provider provider) throws NoSuchAlgorithmException {
        EngineLookup.Found f = EngineLookup.find("SecureRandom", algorithm, SecureRandomSpi.class, provider);
        return new SecureRandom((SecureRandomSpi) f.impl, f.provider, algorithm);
    }

    public final Provider getProvider() {
        return provider;
    }

    public String getAlgorithm() {
        return algorithm != null ? algorithm : "unknown";
    }

    public synchronized void setSeed(byte[] seed) {
        secureRandomSpi.engineSetSeed(seed);
    }

    /**
     * Adds the eight bytes of seed, least significant first, as other implementations do. A zero
     * seed is ignored as they ignore it, and so is the call java.util.Random's constructor makes.
     */
    public void setSeed(long seed) {
        if (secureRandomSpi == null || seed == 0) {
            return;
        }
        byte[] b = new byte[8];
        for (int i = 0; i < 8; i++) {
            b[i] = (byte) (seed >>> (8 * i));
        }
        setSeed(b);
    }

    public synchronized void nextBytes(byte[] bytes) {
        secureRandomSpi.engineNextBytes(bytes);
    }

    /** The next bits (at most 32) from whole random bytes, most significant first. */
    protected final int next(int numBits) {
        int numBytes = (numBits + 7) / 8;
        byte[] b = new byte[numBytes];
        nextBytes(b);
        int result = 0;
        for (int i = 0; i < numBytes; i++) {
            result = (result << 8) | (b[i] & 0xff);
        }
        return numBytes == 0 ? 0 : result >>> (numBytes * 8 - numBits);
    }

    /** Seed bytes from the generator of a shared default instance. */
    public static byte[] getSeed(int numBytes) {
        SecureRandom source;
        synchronized (SecureRandom.class) {
            if (seedSource == null) {
                seedSource = new SecureRandom();
            }
            source = seedSource;
        }
        return source.generateSeed(numBytes);
    }

    public byte[] generateSeed(int numBytes) {
        if (numBytes < 0) {
            throw new NegativeArraySizeException(String.valueOf(numBytes));
        }
        return secureRandomSpi.engineGenerateSeed(numBytes);
    }
}
