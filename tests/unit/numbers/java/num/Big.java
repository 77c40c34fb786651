package num;

import java.math.BigInteger;
import java.util.Random;

// java.math.BigInteger operations by code, on decimal texts; the result as text.
public class Big {
    public static String apply(int op, String a, String b, String m) {
        BigInteger x = new BigInteger(a);
        BigInteger y = new BigInteger(b);
        BigInteger z = new BigInteger(m);
        switch (op) {
            case 0: return x.add(y).toString();
            case 1: return x.subtract(y).toString();
            case 2: return x.multiply(y).toString();
            case 3: return x.divide(y).toString();
            case 4: return x.remainder(y).toString();
            case 5: return x.mod(y).toString();
            case 6: return x.gcd(y).toString();
            case 7: return x.and(y).toString();
            case 8: return x.or(y).toString();
            case 9: return x.xor(y).toString();
            case 10: return x.shiftLeft(y.intValue()).toString();
            case 11: return x.shiftRight(y.intValue()).toString();
            case 12: return x.toString(2);
            case 13: return x.toString(16);
            case 14: return x.toString(36);
            case 15: return x.modPow(y, z).toString();
            case 16: return x.modInverse(z).toString();
            case 17: return x.isProbablePrime(50) ? "true" : "false";
            default: return null;
        }
    }

    // A probable prime of the given size from a seeded generator: its bit length, or -1 when
    // it is not prime by a second test.
    public static int probablePrime(int bits, long seed) {
        BigInteger p = BigInteger.probablePrime(bits, new Random(seed));
        return p.isProbablePrime(100) ? p.bitLength() : -1;
    }

    // Two's complement bytes and back.
    public static String viaBytes(String a) {
        return new BigInteger(new BigInteger(a).toByteArray()).toString();
    }

    public static String randomBits(int bits, long seed) {
        return new BigInteger(bits, new Random(seed)).toString();
    }
}
