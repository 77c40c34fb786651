import java.math.BigInteger;
import java.util.Random;

// Big-integer modular arithmetic at RSA sizes: modPow over odd and even moduli (the Montgomery
// window and the split into odd part and power of two), negative exponents, modInverse, gcd,
// products and remainders of 1024- to 4096-bit operands, and primality: known primes,
// Carmichael numbers and strong pseudoprimes, probablePrime sizes, nextProbablePrime values.
public class BigModArith {
    static final BigInteger M127 = BigInteger.ONE.shiftLeft(127).subtract(BigInteger.ONE);

    // a digest of many results: only equal on both VMs when every result is
    static BigInteger fold(BigInteger acc, BigInteger v) {
        return acc.multiply(BigInteger.valueOf(1000003)).add(v).mod(M127);
    }

    public static void main(String[] args) {
        Random random = new Random(52);
        int[] modulusBits = {1, 2, 31, 32, 33, 64, 65, 160, 512, 1024};
        for (int i = 0; i < modulusBits.length; i++) {
            BigInteger oddAcc = BigInteger.ZERO;
            BigInteger evenAcc = BigInteger.ZERO;
            for (int j = 0; j < (modulusBits[i] < 512 ? 6 : 3); j++) {
                BigInteger odd = new BigInteger(modulusBits[i], random).setBit(modulusBits[i] - 1).setBit(0);
                BigInteger even = odd.shiftLeft(j * 13 + 1);
                BigInteger base = new BigInteger(modulusBits[i] + 20, random);
                if (j % 2 == 1) {
                    base = base.negate();
                }
                BigInteger exponent = new BigInteger(j == 0 ? 1 : modulusBits[i], random);
                oddAcc = fold(oddAcc, base.modPow(exponent, odd));
                evenAcc = fold(evenAcc, base.modPow(exponent, even));
            }
            System.out.println("modPow " + modulusBits[i] + " bits: odd " + oddAcc.toString(16) + ", even " + evenAcc.toString(16));
        }
        BigInteger p = new BigInteger("170141183460469231731687303715884105727");  // 2^127 - 1
        BigInteger[][] cases = {
            {BigInteger.valueOf(3), BigInteger.valueOf(-5), p},
            {BigInteger.valueOf(12345), BigInteger.ZERO, p},
            {BigInteger.ZERO, BigInteger.TEN, p},
            {BigInteger.valueOf(-7), BigInteger.valueOf(3), BigInteger.valueOf(10)},
            {BigInteger.valueOf(5), BigInteger.valueOf(100), BigInteger.ONE},
            {BigInteger.valueOf(3), BigInteger.valueOf(1000), BigInteger.ONE.shiftLeft(100)},
            {p, p.subtract(BigInteger.ONE), p},
        };
        for (int i = 0; i < cases.length; i++) {
            System.out.println(cases[i][0] + "^" + cases[i][1] + " mod " + cases[i][2] + " = "
                    + cases[i][0].modPow(cases[i][1], cases[i][2]));
        }
        BigInteger[][] bad = {
            {BigInteger.TEN, BigInteger.ONE, BigInteger.ZERO},
            {BigInteger.TEN, BigInteger.ONE, BigInteger.TEN.negate()},
            {BigInteger.valueOf(6), BigInteger.valueOf(-1), BigInteger.valueOf(9)},
        };
        for (int i = 0; i < bad.length; i++) {
            try {
                System.out.println("modPow " + bad[i][0].modPow(bad[i][1], bad[i][2]));
            } catch (ArithmeticException e) {
                System.out.println("modPow(" + bad[i][0] + ", " + bad[i][1] + ", " + bad[i][2] + "): " + e.getClass().getName());
            }
        }

        // products, squares, quotients and remainders at 1024 to 4096 bits
        int[] sizes = {1024, 2048, 3072, 4096};
        for (int i = 0; i < sizes.length; i++) {
            BigInteger a = new BigInteger(sizes[i], random);
            BigInteger b = new BigInteger(sizes[i] - 7, random);
            BigInteger product = a.multiply(b);
            BigInteger square = a.multiply(a);
            BigInteger[] qr = square.divideAndRemainder(b);
            boolean consistent = qr[0].multiply(b).add(qr[1]).equals(square) && qr[1].compareTo(b) < 0
                    && product.divide(a).equals(b) && square.mod(a).signum() == 0;
            BigInteger acc = fold(fold(fold(BigInteger.ZERO, product), square), qr[1]);
            System.out.println(sizes[i] + " bits: " + consistent + " " + acc.toString(16));
        }

        // inverses and gcds
        BigInteger inverseAcc = BigInteger.ZERO;
        BigInteger gcdAcc = BigInteger.ZERO;
        for (int i = 0; i < 20; i++) {
            BigInteger m = new BigInteger(64 + 50 * i, random).setBit(0);
            BigInteger a = new BigInteger(64 + 50 * i, random);
            BigInteger g = a.gcd(m);
            gcdAcc = fold(gcdAcc, g);
            if (g.equals(BigInteger.ONE)) {
                BigInteger inverse = a.modInverse(m);
                if (!inverse.multiply(a).mod(m).equals(BigInteger.ONE)) {
                    System.out.println("wrong inverse of " + a + " mod " + m);
                }
                inverseAcc = fold(inverseAcc, inverse);
            }
            BigInteger shared = BigInteger.valueOf(6 * i + 6);
            gcdAcc = fold(gcdAcc, a.multiply(shared).gcd(m.multiply(shared).negate()));
        }
        System.out.println("modInverse " + inverseAcc.toString(16) + ", gcd " + gcdAcc.toString(16));
        System.out.println("gcd(0, 0) " + BigInteger.ZERO.gcd(BigInteger.ZERO) + ", gcd(0, -8) " + BigInteger.ZERO.gcd(BigInteger.valueOf(-8)));
        System.out.println("inverse of -3 mod 7 " + BigInteger.valueOf(-3).modInverse(BigInteger.valueOf(7)));
        try {
            BigInteger.valueOf(6).modInverse(BigInteger.valueOf(9));
        } catch (ArithmeticException e) {
            System.out.println("6^-1 mod 9: " + e.getClass().getName());
        }

        // primality: primes, Carmichael numbers, strong pseudoprimes to small bases
        String[] numbers = {"2", "3", "4", "1", "0", "-7", "2047", "561", "1105", "1729", "3215031751",
            "3825123056546413051", "318665857834031151167461", "3317044064679887385961981",
            "2305843009213693951", "170141183460469231731687303715884105727",
            "170141183460469231731687303715884105729", "4294967291", "4294967297", "4194304001"};
        for (int i = 0; i < numbers.length; i++) {
            System.out.println(numbers[i] + " prime: " + new BigInteger(numbers[i]).isProbablePrime(100)
                    + ", next " + (numbers[i].startsWith("-") ? "-" : new BigInteger(numbers[i]).nextProbablePrime().toString()));
        }
        int[] primeBits = {2, 3, 16, 31, 32, 33, 100, 256};
        for (int i = 0; i < primeBits.length; i++) {
            BigInteger prime = BigInteger.probablePrime(primeBits[i], random);
            BigInteger made = new BigInteger(primeBits[i], 50, random);
            System.out.println("probablePrime(" + primeBits[i] + "): " + prime.bitLength() + " bits " + prime.isProbablePrime(100)
                    + ", constructor " + made.bitLength() + " bits " + made.isProbablePrime(100));
        }
        BigInteger start = BigInteger.ONE.shiftLeft(512).add(BigInteger.valueOf(12345));
        System.out.println("next prime after 2^512 + 12345: +" + start.nextProbablePrime().subtract(start));
    }
}
