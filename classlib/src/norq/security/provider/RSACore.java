/*
 * The RSA primitives of PKCS #1 on keys of this or any provider: the public operation, the
 * private one (by the Chinese remainder theorem when the key has its CRT values, checked
 * against the public exponent so that a faulty result never leaves), and the fixed-length
 * integer-to-octets conversion.
 */
package norq.security.provider;

import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.interfaces.RSAPrivateKey;

final class RSACore {
    private RSACore() {
    }

    static void checkPublic(BigInteger n, BigInteger e) throws InvalidKeyException {
        if (n == null || e == null) {
            throw new InvalidKeyException("Missing RSA key value");
        }
        if (n.signum() <= 0) {
            throw new InvalidKeyException("RSA modulus must be positive");
        }
        // with e = 1 the public operation is the identity: any padded block would verify
        if (e.compareTo(BigInteger.valueOf(3)) < 0) {
            throw new InvalidKeyException("exponent is smaller than 3");
        }
    }

    static void checkPrivate(BigInteger n, BigInteger d) throws InvalidKeyException {
        if (n == null || d == null) {
            throw new InvalidKeyException("Missing RSA key value");
        }
        if (n.signum() <= 0 || d.signum() <= 0) {
            throw new InvalidKeyException("RSA modulus and exponent must be positive");
        }
    }

    /** The length of the modulus in bytes. */
    static int byteLength(BigInteger n) {
        return (n.bitLength() + 7) / 8;
    }

    /** x as exactly length big-endian bytes (x below 256^length). */
    static byte[] toBytes(BigInteger x, int length) {
        byte[] b = x.toByteArray();
        if (b.length == length) {
            return b;
        }
        byte[] out = new byte[length];
        if (b.length > length) {  // only the sign byte can be extra
            System.arraycopy(b, b.length - length, out, 0, length);
        } else {
            System.arraycopy(b, 0, out, length - b.length, b.length);
        }
        return out;
    }

    static BigInteger publicOp(BigInteger m, BigInteger n, BigInteger e) {
        return m.modPow(e, n);
    }

    /** m^d mod n for m below n. */
    static BigInteger privateOp(BigInteger m, RSAPrivateKey key) {
        BigInteger n = key.getModulus();
        if (key instanceof RSAPrivateCrtKey) {
            RSAPrivateCrtKey k = (RSAPrivateCrtKey) key;
            BigInteger p = k.getPrimeP();
            BigInteger q = k.getPrimeQ();
            BigInteger e = k.getPublicExponent();
            if (p != null && q != null && e != null && p.signum() > 0 && q.signum() > 0 && e.signum() > 0) {
                BigInteger s1 = m.mod(p).modPow(k.getPrimeExponentP(), p);
                BigInteger s2 = m.mod(q).modPow(k.getPrimeExponentQ(), q);
                BigInteger h = s1.subtract(s2).multiply(k.getCrtCoefficient()).mod(p);
                BigInteger s = s2.add(h.multiply(q));
                if (s.modPow(e, n).equals(m)) {
                    return s;
                }
                // inconsistent CRT values: the plain exponent gives the right result or none
            }
        }
        return m.modPow(key.getPrivateExponent(), n);
    }
}
