import java.math.BigInteger;
import java.util.Random;

// java.math.BigInteger on seeded operands of 1 to 2048 bits, both signs: arithmetic, division
// with remainders of both signs, modPow (odd and even moduli, negative exponents), modInverse
// and gcd, bit operations, byte[] and text forms in radixes 2, 10, 16 and 36, and primality of
// known primes and composites.
public class BigIntegers {
    static Random random = new Random(20061216L);

    static BigInteger operand(int bits) {
        BigInteger value = new BigInteger(bits, random);
        return random.nextBoolean() ? value.negate() : value;
    }

    static String hex(byte[] bytes) {
        StringBuffer text = new StringBuffer();
        for (int i = 0; i < bytes.length; i++) {
            text.append(Character.forDigit((bytes[i] >> 4) & 15, 16)).append(Character.forDigit(bytes[i] & 15, 16));
        }
        return text.toString();
    }

    static void arithmetic(BigInteger a, BigInteger b) {
        System.out.println("a=" + a.toString(16) + " b=" + b.toString(16));
        System.out.println("  + " + a.add(b).toString(16) + " - " + a.subtract(b).toString(16));
        System.out.println("  * " + a.multiply(b).toString(16));
        if (b.signum() != 0) {
            BigInteger[] qr = a.divideAndRemainder(b);
            System.out.println("  / " + a.divide(b).toString(16) + " % " + a.remainder(b).toString(16) + " "
                    + qr[0].equals(a.divide(b)) + qr[1].equals(a.remainder(b)));
            BigInteger m = b.abs();
            System.out.println("  mod " + a.mod(m).toString(16));
            try {
                System.out.println("  modInverse " + a.modInverse(m).toString(16));
            } catch (ArithmeticException e) {
                System.out.println("  modInverse threw " + e.getClass().getName());
            }
        }
        System.out.println("  gcd " + a.gcd(b).toString(16) + " cmp " + a.compareTo(b) + " " + a.equals(b) + " max "
                + a.max(b).signum() + " min " + a.min(b).signum());
        System.out.println("  and " + a.and(b).toString(16) + " or " + a.or(b).toString(16));
        System.out.println("  xor " + a.xor(b).toString(16) + " andNot " + a.andNot(b).toString(16) + " not "
                + a.not().toString(16));
        System.out.println("  bits " + a.bitLength() + " " + a.bitCount() + " " + a.getLowestSetBit() + " "
                + a.testBit(0) + a.testBit(70) + " shifts " + a.shiftLeft(37).toString(16) + " "
                + a.shiftRight(37).toString(16) + " " + a.shiftLeft(-5).toString(16) + " "
                + a.setBit(100).clearBit(3).flipBit(64).toString(16));
        System.out.println("  values " + a.intValue() + " " + a.longValue() + " " + a.signum() + " bytes "
                + hex(a.toByteArray()) + " " + new BigInteger(a.toByteArray()).equals(a));
    }

    public static void main(String[] args) {
        int[] sizes = {1, 7, 31, 32, 33, 63, 64, 65, 100, 127, 128, 129, 255, 512, 1000, 1024, 2048};
        for (int i = 0; i < sizes.length; i++) {
            arithmetic(operand(sizes[i]), operand(sizes[(i * 5 + 3) % sizes.length]));
        }
        arithmetic(BigInteger.ZERO, BigInteger.ONE);
        arithmetic(BigInteger.ONE.shiftLeft(64).negate(), BigInteger.valueOf(-1));
        arithmetic(BigInteger.valueOf(Long.MIN_VALUE), BigInteger.valueOf(Long.MAX_VALUE));
        // Text forms and back.
        BigInteger[] values = {BigInteger.ZERO, BigInteger.TEN.negate(), BigInteger.valueOf(Long.MIN_VALUE),
            BigInteger.ONE.shiftLeft(200).subtract(BigInteger.ONE), operand(700), operand(2048)};
        int[] radixes = {2, 10, 16, 36};
        for (int i = 0; i < values.length; i++) {
            for (int r = 0; r < radixes.length; r++) {
                String text = values[i].toString(radixes[r]);
                System.out.println(radixes[r] + ": " + text + " " + new BigInteger(text, radixes[r]).equals(values[i]));
            }
            System.out.println(values[i] + " " + values[i].pow(3));
        }
        String[] texts = {"-0", "000123", "-ff", "1x", "", "-", "+5", "12345678901234567890123456789"};
        for (int i = 0; i < texts.length; i++) {
            try {
                System.out.println(texts[i] + " -> " + new BigInteger(texts[i], 16));
            } catch (NumberFormatException e) {
                System.out.println(texts[i] + " threw " + e.getClass().getName());
            }
        }
        // modPow: odd moduli (Montgomery), even moduli, negative bases and exponents.
        for (int bits = 64; bits <= 2048; bits *= 2) {
            BigInteger modulus = new BigInteger(bits, random).setBit(bits - 1).setBit(0);
            BigInteger base = operand(bits + 17);
            BigInteger exponent = new BigInteger(Math.min(bits, 384), random);
            System.out.println("modPow " + bits + " " + base.modPow(exponent, modulus).toString(16));
            if (bits <= 256) System.out.println("  even " + base.modPow(exponent, modulus.clearBit(0)).toString(16));
            BigInteger small = BigInteger.valueOf(65537);
            System.out.println("  65537 " + base.modPow(small, modulus).toString(16));
            try {
                System.out.println("  inverse power " + base.modPow(BigInteger.valueOf(-3), modulus).toString(16));
            } catch (ArithmeticException e) {
                System.out.println("  inverse power threw " + e.getClass().getName());
            }
        }
        System.out.println(BigInteger.valueOf(3).modPow(BigInteger.ZERO, BigInteger.ONE) + " "
                + BigInteger.valueOf(-7).modPow(BigInteger.ONE, BigInteger.valueOf(5)) + " "
                + BigInteger.valueOf(4).modPow(BigInteger.valueOf(13), BigInteger.valueOf(497)));
        try {
            BigInteger.ONE.modPow(BigInteger.ONE, BigInteger.ZERO);
        } catch (ArithmeticException e) {
            System.out.println("modulus 0 threw " + e.getClass().getName());
        }
        try {
            BigInteger.ONE.divide(BigInteger.ZERO);
        } catch (ArithmeticException e) {
            System.out.println("divide by 0 threw " + e.getClass().getName());
        }
        // Primality: primes, Carmichael numbers, a square of a prime, products of two primes.
        BigInteger m127 = BigInteger.ONE.shiftLeft(127).subtract(BigInteger.ONE);
        BigInteger m521 = BigInteger.ONE.shiftLeft(521).subtract(BigInteger.ONE);
        BigInteger m607 = BigInteger.ONE.shiftLeft(607).subtract(BigInteger.ONE);
        BigInteger[] candidates = {BigInteger.valueOf(2), BigInteger.valueOf(3), BigInteger.valueOf(4),
            BigInteger.valueOf(561), BigInteger.valueOf(41041), BigInteger.valueOf(825265), BigInteger.valueOf(2147483647),
            BigInteger.valueOf(2147483647L * 2147483647L), m127, m521, m607, m127.multiply(m521),
            BigInteger.ONE.shiftLeft(128).add(BigInteger.ONE), BigInteger.valueOf(1), BigInteger.ZERO,
            BigInteger.valueOf(-7), new BigInteger("170141183460469231731687303715884105727")};
        for (int i = 0; i < candidates.length; i++) {
            System.out.println("prime " + candidates[i].toString(16) + " " + candidates[i].isProbablePrime(8));
        }
        System.out.println(BigInteger.valueOf(1000).nextProbablePrime() + " " + BigInteger.valueOf(7919).nextProbablePrime());
    }
}
