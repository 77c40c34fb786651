/*
 * The secret key generators: random keys of the algorithm's sizes. DES and DESede keys have
 * their parity bits set; a 112-bit DESede key repeats its first DES key as the third.
 */
package norq.security.provider;

import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidParameterException;
import java.security.SecureRandom;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.KeyGeneratorSpi;
import javax.crypto.SecretKey;
import javax.crypto.spec.SecretKeySpec;

public abstract class KeyGenerators extends KeyGeneratorSpi {
    private final String keyAlgorithm;
    private SecureRandom random;
    int keyBits;

    KeyGenerators(String keyAlgorithm, int defaultBits) {
        this.keyAlgorithm = keyAlgorithm;
        this.keyBits = defaultBits;
    }

    /** Throws InvalidParameterException for a size the algorithm does not take. */
    abstract void checkSize(int bits);

    protected void engineInit(SecureRandom random) {
        this.random = random;
    }

    protected void engineInit(AlgorithmParameterSpec params, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        throw new InvalidAlgorithmParameterException(keyAlgorithm + " key generation does not take any parameters");
    }

    protected void engineInit(int keysize, SecureRandom random) {
        checkSize(keysize);
        keyBits = keysize;
        this.random = random;
    }

    protected SecretKey engineGenerateKey() {
        if (random == null) {
            random = new SecureRandom();
        }
        byte[] key = new byte[keyBytes()];
        random.nextBytes(key);
        key = finish(key);
        SecretKey result = new SecretKeySpec(key, keyAlgorithm);
        java.util.Arrays.fill(key, (byte) 0);
        return result;
    }

    /** The number of random bytes a key takes. */
    int keyBytes() {
        return (keyBits + 7) / 8;
    }

    /** The key made from the random bytes. */
    byte[] finish(byte[] key) {
        return key;
    }

    public static final class AES extends KeyGenerators {
        public AES() {
            super("AES", 128);
        }

        void checkSize(int bits) {
            if (bits != 128 && bits != 192 && bits != 256) {
                throw new InvalidParameterException("Wrong keysize: must be equal to 128, 192 or 256");
            }
        }
    }

    /** Sets each byte's low bit so that the byte has an odd number of one bits. */
    static void setParity(byte[] key) {
        for (int i = 0; i < key.length; i++) {
            int b = key[i] & 0xfe;
            key[i] = (byte) (b | ((Integer.bitCount(b) & 1) ^ 1));
        }
    }

    public static final class DES extends KeyGenerators {
        public DES() {
            super("DES", 56);
        }

        void checkSize(int bits) {
            if (bits != 56) {
                throw new InvalidParameterException("Wrong keysize: must be equal to 56");
            }
        }

        int keyBytes() {
            return 8;
        }

        byte[] finish(byte[] key) {
            setParity(key);
            return key;
        }
    }

    public static final class DESede extends KeyGenerators {
        public DESede() {
            super("DESede", 168);
        }

        void checkSize(int bits) {
            if (bits != 112 && bits != 168) {
                throw new InvalidParameterException("Wrong keysize: must be equal to 112 or 168");
            }
        }

        byte[] finish(byte[] key) {
            byte[] full = new byte[24];
            if (key.length == 16) {
                System.arraycopy(key, 0, full, 0, 16);
                System.arraycopy(key, 0, full, 16, 8);
            } else {
                System.arraycopy(key, 0, full, 0, 24);
            }
            java.util.Arrays.fill(key, (byte) 0);
            setParity(full);
            return full;
        }

        int keyBytes() {
            return keyBits == 112 ? 16 : 24;
        }
    }

    public static final class RC4 extends KeyGenerators {
        public RC4() {
            super("ARCFOUR", 128);
        }

        void checkSize(int bits) {
            if (bits < 40 || bits > 1024) {
                throw new InvalidParameterException("Key length for ARCFOUR must be between 40 and 1024 bits");
            }
        }
    }

    /** HMAC keys: any size from 40 bits; the default is the digest's own length or block. */
    abstract static class HmacKeys extends KeyGenerators {
        HmacKeys(String name, int defaultBytes) {
            super(name, defaultBytes * 8);
        }

        void checkSize(int bits) {
            if (bits < 40) {
                throw new InvalidParameterException("Key length must be at least 40 bits");
            }
        }
    }

    public static final class HmacMD5 extends HmacKeys {
        public HmacMD5() {
            super("HmacMD5", 64);
        }
    }

    public static final class HmacSHA1 extends HmacKeys {
        public HmacSHA1() {
            super("HmacSHA1", 64);
        }
    }

    public static final class HmacSHA256 extends HmacKeys {
        public HmacSHA256() {
            super("HmacSHA256", 32);
        }
    }

    public static final class HmacSHA384 extends HmacKeys {
        public HmacSHA384() {
            super("HmacSHA384", 48);
        }
    }

    public static final class HmacSHA512 extends HmacKeys {
        public HmacSHA512() {
            super("HmacSHA512", 64);
        }
    }
}
