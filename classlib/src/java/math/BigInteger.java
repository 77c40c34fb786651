/*
 * Immutable arbitrary-precision integers: a sign and a magnitude of int digits (least
 * significant first, no leading zero digits; zero has none). Arithmetic runs in the helper
 * classes BitLevel, Division and Multiplication, whose inner loops are built-in natives.
 * Bit operations act as if on the infinite two's complement form. Magnitudes stay below
 * 2^Integer.MAX_VALUE: an operation whose result would not throws ArithmeticException before it
 * starts its work, and one whose result cannot fit the heap fails its first allocation.
 * The VM reaches `magnitude` (a big-endian byte buffer some natives fill) and allocateBuffer
 * by name. The serialized form is the documented one: signum and the big-endian magnitude,
 * with the four old cache fields written as -1 and -2.
 */
package java.math;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;
import java.io.StreamCorruptedException;
import java.util.Random;

public class BigInteger extends Number implements Comparable<BigInteger> {
    private static final long serialVersionUID = -8287574255936472291L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("signum", Integer.TYPE),
        new ObjectStreamField("magnitude", byte[].class),
        new ObjectStreamField("bitCount", Integer.TYPE),
        new ObjectStreamField("bitLength", Integer.TYPE),
        new ObjectStreamField("firstNonzeroByteNum", Integer.TYPE),
        new ObjectStreamField("lowestSetBit", Integer.TYPE),
    };

    public static final BigInteger ZERO = new BigInteger(0, new int[0]);
    public static final BigInteger ONE = new BigInteger(1, new int[] {1});
    public static final BigInteger TEN = new BigInteger(1, new int[] {10});

    // The odd primes below 2048 for trial division and sieving, and products of runs of them
    // below 2^31 (with the index of each run's first prime), so that one pass of single-digit
    // remainders serves several primes.
    private static final int[] SIEVE_PRIMES = oddPrimesBelow(2048);
    private static final int[] PRIME_PRODUCTS;
    private static final int[] PRODUCT_STARTS;
    static {
        int[] products = new int[SIEVE_PRIMES.length];
        int[] starts = new int[SIEVE_PRIMES.length + 1];
        int count = 0;
        int i = 0;
        while (i < SIEVE_PRIMES.length) {
            starts[count] = i;
            long product = 1;
            while (i < SIEVE_PRIMES.length && product * SIEVE_PRIMES[i] < Integer.MAX_VALUE) {
                product *= SIEVE_PRIMES[i++];
            }
            products[count++] = (int) product;
        }
        starts[count] = SIEVE_PRIMES.length;
        PRIME_PRODUCTS = new int[count];
        PRODUCT_STARTS = new int[count + 1];
        System.arraycopy(products, 0, PRIME_PRODUCTS, 0, count);
        System.arraycopy(starts, 0, PRODUCT_STARTS, 0, count + 1);
    }
    private static Random witnessSource;  // bases of Miller-Rabin rounds, made on first use

    final int sign;      // -1, 0 or 1
    final int[] digits;  // the magnitude
    byte[] magnitude;    // big-endian magnitude bytes for natives, made by allocateBuffer

    // The most digits a magnitude has; with all of them its top bit is clear.
    private static final int MAX_DIGITS = 1 << 26;

    BigInteger(int sign, int[] digits) {
        checkRange(digits);
        this.digits = digits;
        this.sign = digits.length == 0 ? 0 : sign;
    }

    /** Two's complement big-endian bytes. */
    public BigInteger(byte[] val) {
        if (val.length == 0) {
            throw new NumberFormatException("Zero length BigInteger");
        }
        if (val[0] < 0) {
            // negative: the magnitude is the two's complement of the bytes
            byte[] negated = new byte[val.length];
            int carry = 1;
            for (int i = val.length - 1; i >= 0; i--) {
                int b = (~val[i] & 0xff) + carry;
                negated[i] = (byte) b;
                carry = b >>> 8;
            }
            this.digits = fromBytes(negated);
            this.sign = -1;
        } else {
            this.digits = fromBytes(val);
            this.sign = digits.length == 0 ? 0 : 1;
        }
    }

    public BigInteger(int signum, byte[] magnitude) {
        if (signum < -1 || signum > 1) {
            throw new NumberFormatException("Invalid signum value");
        }
        int[] d = fromBytes(magnitude);
        if (signum == 0 && d.length != 0) {
            throw new NumberFormatException("signum-magnitude mismatch");
        }
        this.digits = d;
        this.sign = d.length == 0 ? 0 : signum;
    }

    public BigInteger(String val) {
        this(val, 10);
    }

    public BigInteger(String val, int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            throw new NumberFormatException("Radix out of range");
        }
        int length = val.length();
        if (length == 0) {
            throw new NumberFormatException("Zero length BigInteger");
        }
        int index = 0;
        int s = 1;
        char first = val.charAt(0);
        if (first == '-' || first == '+') {
            s = first == '-' ? -1 : 1;
            index = 1;
            if (length == 1) {
                throw new NumberFormatException("Zero length BigInteger");
            }
        }
        // groups of digits that fit an int, from the least significant end: the digits of the
        // magnitude in base radix^group, joined by halves
        int group = 1;
        int groupFactor = radix;
        while ((long) groupFactor * radix <= Integer.MAX_VALUE) {
            groupFactor *= radix;
            group++;
        }
        int count = (length - index + group - 1) / group;
        int[] groups = new int[count];
        int end = length;
        for (int g = 0; g < count; g++) {
            int start = Math.max(index, end - group);
            int chunk = 0;
            for (int i = start; i < end; i++) {
                int digit = Character.digit(val.charAt(i), radix);
                if (digit < 0) {
                    throw new NumberFormatException("Illegal digit");
                }
                chunk = chunk * radix + digit;
            }
            groups[g] = chunk;
            end = start;
        }
        int[][] powers = new int[32][];
        if (radix == 10) {
            synchronized (DECIMAL_GROUP_POWERS) {
                System.arraycopy(DECIMAL_GROUP_POWERS, 0, powers, 0, DECIMAL_GROUP_POWERS.length);
            }
        }
        if (powers[0] == null) {
            powers[0] = new int[] {groupFactor};
        }
        int[] d = fromGroups(groups, 0, count, powers);
        if (radix == 10) {
            synchronized (DECIMAL_GROUP_POWERS) {
                System.arraycopy(powers, 0, DECIMAL_GROUP_POWERS, 0, DECIMAL_GROUP_POWERS.length);
            }
        }
        this.digits = checkRange(d);
        this.sign = d.length == 0 ? 0 : s;
    }

    // Up to this many groups Horner's rule (value * factor + group) beats splitting.
    private static final int HORNER_GROUPS = 16;

    // 10^(9 * 2^k) for k below its length, kept from earlier decimal texts (small ones only).
    private static final int[][] DECIMAL_GROUP_POWERS = new int[13][];

    /**
     * The magnitude of groups[from..from + count) in base powers[0][0], least significant first:
     * the low 2^k groups (the largest power of two below count) and the rest, joined as
     * high * base^(2^k) + low, which makes the cost that of a few multiplications of halves.
     */
    private static int[] fromGroups(int[] groups, int from, int count, int[][] powers) {
        int factor = powers[0][0];
        if (count <= HORNER_GROUPS) {
            int[] d = new int[0];
            for (int g = from + count - 1; g >= from; g--) {
                d = Multiplication.multiplyAdd(d, factor, groups[g]);
            }
            return d;
        }
        int k = 0;
        while ((2 << k) < count) {
            k++;
        }
        int half = 1 << k;
        int[] low = fromGroups(groups, from, half, powers);
        int[] high = fromGroups(groups, from + half, count - half, powers);
        return Division.add(Multiplication.multiply(high, groupPower(powers, k)), low);
    }

    /** powers[k] = powers[0]^(2^k), made from the one below on first use. */
    private static int[] groupPower(int[][] powers, int k) {
        int[] p = powers[k];
        if (p == null) {
            int[] below = groupPower(powers, k - 1);
            p = Multiplication.multiply(below, below);
            powers[k] = p;
        }
        return p;
    }

    /** A random number in 0 .. 2^numBits - 1. */
    public BigInteger(int numBits, Random rnd) {
        if (numBits < 0) {
            throw new IllegalArgumentException("numBits must be non-negative");
        }
        int[] d = fromBytes(randomBytes(numBits, rnd));
        this.digits = d;
        this.sign = d.length == 0 ? 0 : 1;
    }

    /** A random probable prime of exactly bitLength bits. */
    public BigInteger(int bitLength, int certainty, Random rnd) {
        if (bitLength < 2) {
            throw new ArithmeticException("bitLength < 2");
        }
        BigInteger prime = randomPrime(bitLength, certainty, rnd);
        this.digits = prime.digits;
        this.sign = 1;
    }

    private static byte[] randomBytes(int numBits, Random rnd) {
        byte[] bytes = new byte[(numBits + 7) / 8];
        if (bytes.length > 0) {
            rnd.nextBytes(bytes);
            int excess = 8 * bytes.length - numBits;
            bytes[0] &= (1 << (8 - excess)) - 1;
        }
        return bytes;
    }

    private static BigInteger randomPrime(int bitLength, int certainty, Random rnd) {
        for (;;) {
            int[] d = fromBytes(randomBytes(bitLength, rnd));
            BigInteger candidate = new BigInteger(1, d).setBit(bitLength - 1);
            if (bitLength > 2) {
                candidate = candidate.setBit(0);
            }
            BigInteger prime = searchPrime(candidate, certainty, bitLength);
            if (prime != null) {
                return prime;
            }
        }
    }

    public static BigInteger probablePrime(int bitLength, Random rnd) {
        if (bitLength < 2) {
            throw new ArithmeticException("bitLength < 2");
        }
        return randomPrime(bitLength, 100, rnd);
    }

    public BigInteger nextProbablePrime() {
        if (sign < 0) {
            throw new ArithmeticException("start < 0: " + this);
        }
        if (compareTo(valueOf(2)) < 0) {
            return valueOf(2);
        }
        BigInteger candidate = add(ONE);
        if (!candidate.testBit(0)) {
            candidate = candidate.add(ONE);
        }
        return searchPrime(candidate, 100, Integer.MAX_VALUE);
    }

    /**
     * The first probable prime at or above start (odd, or 2) with at most maxBits bits, null when
     * the search passes maxBits. Large starts are sieved by the small primes a window of
     * candidates at a time, so that Miller-Rabin runs only on candidates without a small factor.
     */
    private static BigInteger searchPrime(BigInteger start, int certainty, int maxBits) {
        BigInteger candidate = start;
        int limit = SIEVE_PRIMES[SIEVE_PRIMES.length - 1];
        if (candidate.bitLength() <= 2 * 11 + 1 || candidate.compareTo(valueOf(limit)) <= 0) {
            BigInteger step = valueOf(candidate.testBit(0) ? 2 : 1);
            while (candidate.bitLength() <= maxBits) {
                if (candidate.isProbablePrime(certainty)) {
                    return candidate;
                }
                candidate = candidate.add(step);
            }
            return null;
        }
        final int window = 1024;  // candidates start + 2i for i < window
        boolean[] composite = new boolean[window];
        for (;;) {
            for (int i = 0; i < window; i++) {
                composite[i] = false;
            }
            int[] residues = smallResidues(candidate.digits);
            for (int j = 0; j < SIEVE_PRIMES.length; j++) {
                int p = SIEVE_PRIMES[j];
                // first i with (r + 2i) = 0 mod p: i = -r / 2 mod p
                int i = (int) ((long) (p - residues[j]) % p * ((p + 1) >>> 1) % p);
                for (; i < window; i += p) {
                    composite[i] = true;
                }
            }
            for (int i = 0; i < window; i++) {
                if (composite[i]) {
                    continue;
                }
                BigInteger c = candidate.add(valueOf(2L * i));
                if (c.bitLength() > maxBits) {
                    return null;
                }
                if (c.millerRabin(roundsFor(c.bitLength(), certainty))) {
                    return c;
                }
            }
            candidate = candidate.add(valueOf(2L * window));
            if (candidate.bitLength() > maxBits) {
                return null;
            }
        }
    }

    /** The magnitude modulo each sieve prime, in the order of SIEVE_PRIMES. */
    private static int[] smallResidues(int[] digits) {
        int[] residues = new int[SIEVE_PRIMES.length];
        for (int g = 0; g < PRIME_PRODUCTS.length; g++) {
            long product = PRIME_PRODUCTS[g];
            long r = 0;
            for (int i = digits.length - 1; i >= 0; i--) {
                r = ((r << 32) | (digits[i] & 0xffffffffL)) % product;
            }
            for (int j = PRODUCT_STARTS[g]; j < PRODUCT_STARTS[g + 1]; j++) {
                residues[j] = (int) (r % SIEVE_PRIMES[j]);
            }
        }
        return residues;
    }

    private static int[] oddPrimesBelow(int limit) {
        boolean[] composite = new boolean[limit];
        int count = 0;
        for (int i = 3; i < limit; i += 2) {
            if (!composite[i]) {
                count++;
                for (int j = i * i; j < limit; j += 2 * i) {
                    composite[j] = true;
                }
            }
        }
        int[] primes = new int[count];
        count = 0;
        for (int i = 3; i < limit; i += 2) {
            if (!composite[i]) {
                primes[count++] = i;
            }
        }
        return primes;
    }

    /**
     * Miller-Rabin rounds for an error below 2^-certainty: half the certainty (each round passes
     * a composite with probability at most 1/4), fewer for large numbers, whose composites pass
     * a round far more rarely.
     */
    private static int roundsFor(int bits, int certainty) {
        int byCertainty = (int) Math.min(50, ((long) certainty + 1) / 2);
        int bySize = bits >= 1024 ? 5 : bits >= 512 ? 8 : bits >= 256 ? 16 : bits >= 128 ? 28 : 50;
        return Math.max(1, Math.min(byCertainty, bySize));
    }

    private static int[] fromBytes(byte[] bytes) {
        int n = bytes.length;
        int[] d = new int[(n + 3) / 4];
        for (int i = 0; i < n; i++) {
            int position = n - 1 - i;  // from the least significant byte
            d[i >>> 2] |= (bytes[position] & 0xff) << (8 * (i & 3));
        }
        return checkRange(BitLevel.trim(d));
    }

    static ArithmeticException overflow() {
        return new ArithmeticException("BigInteger would overflow supported range");
    }

    /** The trimmed magnitude, when it is below 2^Integer.MAX_VALUE. */
    private static int[] checkRange(int[] digits) {
        if (digits.length >= MAX_DIGITS && (digits.length > MAX_DIGITS || digits[MAX_DIGITS - 1] < 0)) {
            throw overflow();
        }
        return digits;
    }

    /** Throws when a magnitude of at least this many bits leaves the supported range. */
    static void checkBits(long bits) {
        if (bits > Integer.MAX_VALUE) {
            throw overflow();
        }
    }

    /**
     * Fails as the final allocation would when a magnitude of at least this many bits cannot fit
     * the heap, before the work that leads to it; small results need no test.
     */
    static void reserveBits(long bits) {
        if (bits > (1 << 20)) {
            int[] probe = new int[(int) ((bits + 31) >>> 5)];
            probe[0] = 0;
        }
    }

    public static BigInteger valueOf(long val) {
        if (val == 0) {
            return ZERO;
        }
        if (val == 1) {
            return ONE;
        }
        if (val == 10) {
            return TEN;
        }
        long m = val < 0 ? -val : val;  // the most negative value stays itself: read as unsigned
        int[] d = BitLevel.trim(new int[] {(int) m, (int) (m >>> 32)});
        return new BigInteger(val < 0 ? -1 : 1, d);
    }

    /** The magnitude buffer of natives: a new byte[] of the length, kept in `magnitude`. */
    private byte[] allocateBuffer(int length) {
        magnitude = new byte[length];
        return magnitude;
    }

    public int signum() {
        return sign;
    }

    public BigInteger negate() {
        return new BigInteger(-sign, digits);
    }

    public BigInteger abs() {
        return sign < 0 ? negate() : this;
    }

    public BigInteger add(BigInteger val) {
        if (val.sign == 0) {
            return this;
        }
        if (sign == 0) {
            return val;
        }
        if (sign == val.sign) {
            return new BigInteger(sign, Division.add(digits, val.digits));
        }
        int order = Division.compare(digits, val.digits);
        if (order == 0) {
            return ZERO;
        }
        return order > 0 ? new BigInteger(sign, Division.subtract(digits, val.digits))
                         : new BigInteger(val.sign, Division.subtract(val.digits, digits));
    }

    public BigInteger subtract(BigInteger val) {
        return add(val.negate());
    }

    public BigInteger multiply(BigInteger val) {
        if (sign == 0 || val.sign == 0) {
            return ZERO;
        }
        checkBits((long) BitLevel.bitLength(digits) + BitLevel.bitLength(val.digits) - 1);
        int[] product = Multiplication.multiply(digits, val == this ? digits : val.digits);
        return new BigInteger(sign * val.sign, product);
    }

    public BigInteger pow(int exponent) {
        if (exponent < 0) {
            throw new ArithmeticException("Negative exponent");
        }
        if (sign == 0) {
            return exponent == 0 ? ONE : ZERO;
        }
        int resultSign = sign < 0 && (exponent & 1) == 1 ? -1 : 1;
        // this = odd * 2^twos: the power is odd^exponent shifted by twos * exponent bits, its size
        // known closely enough to refuse it before any squaring
        int twos = BitLevel.lowestSetBit(digits);
        int[] odd = BitLevel.shiftRight(digits, twos);
        long shift = (long) twos * exponent;
        long bits = shift + powBits(odd, exponent);
        checkBits(bits);
        reserveBits(bits);
        int[] d = BitLevel.shiftLeft(Multiplication.pow(odd, exponent), (int) shift);
        return new BigInteger(resultSign, d);
    }

    /** A lower bound of the bits of odd^exponent (odd a trimmed odd magnitude), within a few bits. */
    private static long powBits(int[] odd, int exponent) {
        int bits = BitLevel.bitLength(odd);
        if (bits == 1 || exponent == 0) {
            return 1;
        }
        // log2(odd) from its top 53 bits, cut short: it can only be too small
        int[] top = BitLevel.shiftRight(odd, Math.max(0, bits - 53));
        double value = (top[0] & 0xffffffffL) + (top.length > 1 ? (top[1] & 0xffffffffL) * 4294967296.0 : 0);
        double log2 = Math.log(value) / Math.log(2) + Math.max(0, bits - 53);
        long lower = (long) (exponent * log2 * (1 - 1e-9)) + 1;
        return Math.max(lower, (long) (bits - 1) * exponent + 1);
    }

    public BigInteger[] divideAndRemainder(BigInteger val) {
        if (val.sign == 0) {
            throw new ArithmeticException("BigInteger divide by zero");
        }
        int[][] qr = Division.divideAndRemainder(digits, val.digits);
        return new BigInteger[] {new BigInteger(sign * val.sign, qr[0]), new BigInteger(sign, qr[1])};
    }

    public BigInteger divide(BigInteger val) {
        return divideAndRemainder(val)[0];
    }

    public BigInteger remainder(BigInteger val) {
        return divideAndRemainder(val)[1];
    }

    public BigInteger mod(BigInteger m) {
        if (m.sign <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        BigInteger r = remainder(m);
        return r.sign < 0 ? r.add(m) : r;
    }

    public BigInteger modPow(BigInteger exponent, BigInteger m) {
        if (m.sign <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        if (exponent.sign < 0) {
            return modInverse(m).modPow(exponent.negate(), m);
        }
        if (m.equals(ONE)) {
            return ZERO;
        }
        if (exponent.sign == 0) {
            return ONE;
        }
        BigInteger base = mod(m);
        if (base.sign == 0) {
            return ZERO;
        }
        return new BigInteger(1, Division.modPow(base.digits, exponent.digits, m.digits));
    }

    /** this^-1 mod m by the extended Euclidean algorithm. */
    public BigInteger modInverse(BigInteger m) {
        if (m.sign <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        if (m.equals(ONE)) {
            return ZERO;
        }
        BigInteger a = mod(m);
        BigInteger b = m;
        BigInteger x0 = ONE;  // a's coefficient for the current a
        BigInteger x1 = ZERO; // for the current b
        while (b.sign != 0) {
            BigInteger[] qr = a.divideAndRemainder(b);
            BigInteger next = x0.subtract(qr[0].multiply(x1));
            a = b;
            b = qr[1];
            x0 = x1;
            x1 = next;
        }
        if (!a.equals(ONE)) {
            throw new ArithmeticException("BigInteger not invertible.");
        }
        return x0.mod(m);
    }

    public BigInteger gcd(BigInteger val) {
        int[] a = digits;
        int[] b = val.digits;
        while (b.length != 0) {
            int[] r = Division.remainder(a, b);
            a = b;
            b = r;
        }
        return new BigInteger(1, a);
    }

    public BigInteger min(BigInteger val) {
        return compareTo(val) <= 0 ? this : val;
    }

    public BigInteger max(BigInteger val) {
        return compareTo(val) >= 0 ? this : val;
    }

    public int compareTo(BigInteger val) {
        if (sign != val.sign) {
            return sign > val.sign ? 1 : -1;
        }
        int order = Division.compare(digits, val.digits);
        return sign < 0 ? -order : order;
    }

    public boolean equals(Object x) {
        if (!(x instanceof BigInteger)) {
            return false;
        }
        BigInteger other = (BigInteger) x;
        return sign == other.sign && Division.compare(digits, other.digits) == 0;
    }

    public int hashCode() {
        int hash = 0;
        for (int i = digits.length - 1; i >= 0; i--) {  // most significant first
            hash = (int) (31 * hash + (digits[i] & 0xffffffffL));
        }
        return hash * sign;
    }

    // ---- Bits ----------------------------------------------------------------------------

    public int bitLength() {
        int length = BitLevel.bitLength(digits);
        return sign < 0 && BitLevel.isPowerOfTwo(digits) ? length - 1 : length;
    }

    public int bitCount() {
        if (sign >= 0) {
            return BitLevel.bitCount(digits);
        }
        return BitLevel.bitCount(Division.subtract(digits, new int[] {1}));
    }

    public int getLowestSetBit() {
        return BitLevel.lowestSetBit(digits);
    }

    public boolean testBit(int n) {
        if (n < 0) {
            throw new ArithmeticException("Negative bit address");
        }
        if (sign >= 0) {
            return BitLevel.testBit(digits, n);
        }
        // -m = ~(m - 1): below m's lowest set bit m - 1 has ones, at it a zero, above it m's bits
        int low = BitLevel.lowestSetBit(digits);
        return n <= low ? n == low : !BitLevel.testBit(digits, n);
    }

    public BigInteger setBit(int n) {
        return changeBit(n, 1);
    }

    public BigInteger clearBit(int n) {
        return changeBit(n, 0);
    }

    public BigInteger flipBit(int n) {
        return changeBit(n, 2);
    }

    private BigInteger changeBit(int n, int how) {
        if (n < 0) {
            throw new ArithmeticException("Negative bit address");
        }
        if (n >= BitLevel.bitLength(digits)) {
            // the bit is 1 when negative, 0 otherwise, as are all above it
            if (how == (sign < 0 ? 1 : 0)) {
                return this;
            }
            checkBits(n + 1L);
        }
        int words = Math.max(digits.length, (n >>> 5) + 1) + 1;
        int[] twos = BitLevel.toTwos(sign, digits, words);
        int mask = 1 << (n & 31);
        if (how == 1) {
            twos[n >>> 5] |= mask;
        } else if (how == 0) {
            twos[n >>> 5] &= ~mask;
        } else {
            twos[n >>> 5] ^= mask;
        }
        return fromTwos(twos);
    }

    private static BigInteger fromTwos(int[] twos) {
        if (twos.length > 0 && twos[twos.length - 1] < 0) {
            int[] magnitude = BitLevel.toTwos(-1, twos, twos.length);  // negate
            return new BigInteger(-1, BitLevel.trim(magnitude));
        }
        return new BigInteger(1, BitLevel.trim(twos));
    }

    private BigInteger bitwise(BigInteger val, int op) {
        int words = Math.max(digits.length, val.digits.length) + 1;
        int[] a = BitLevel.toTwos(sign, digits, words);
        int[] b = BitLevel.toTwos(val.sign, val.digits, words);
        for (int i = 0; i < words; i++) {
            switch (op) {
                case 0: a[i] &= b[i]; break;
                case 1: a[i] |= b[i]; break;
                case 2: a[i] ^= b[i]; break;
                default: a[i] &= ~b[i]; break;
            }
        }
        return fromTwos(a);
    }

    public BigInteger and(BigInteger val) {
        return bitwise(val, 0);
    }

    public BigInteger or(BigInteger val) {
        return bitwise(val, 1);
    }

    public BigInteger xor(BigInteger val) {
        return bitwise(val, 2);
    }

    public BigInteger andNot(BigInteger val) {
        return bitwise(val, 3);
    }

    public BigInteger not() {
        return negate().subtract(ONE);
    }

    public BigInteger shiftLeft(int n) {
        if (sign == 0 || n == 0) {
            return this;
        }
        if (n < 0) {
            if (n == Integer.MIN_VALUE) {
                return sign < 0 ? valueOf(-1) : ZERO;  // right by 2^31, past every bit
            }
            return shiftRight(-n);
        }
        checkBits((long) BitLevel.bitLength(digits) + n);
        return new BigInteger(sign, BitLevel.shiftLeft(digits, n));
    }

    /** floor(this / 2^n). */
    public BigInteger shiftRight(int n) {
        if (sign == 0 || n == 0) {
            return this;
        }
        if (n < 0) {
            if (n == Integer.MIN_VALUE) {
                throw overflow();  // left by 2^31
            }
            return shiftLeft(-n);
        }
        int[] shifted = BitLevel.shiftRight(digits, n);
        if (sign < 0 && BitLevel.anyBitBelow(digits, n)) {
            shifted = Division.add(shifted, new int[] {1});  // rounds toward negative infinity
        }
        return new BigInteger(sign, shifted);
    }

    // ---- Primes --------------------------------------------------------------------------

    /** Trial division by the small primes, then Miller-Rabin with base 2 and random bases. */
    public boolean isProbablePrime(int certainty) {
        if (certainty <= 0) {
            return true;
        }
        BigInteger n = abs();
        if (n.digits.length == 0) {
            return false;
        }
        if (n.digits.length == 1 && n.digits[0] == 2) {
            return true;
        }
        if (!n.testBit(0) || n.equals(ONE)) {
            return false;
        }
        int[] residues = smallResidues(n.digits);
        for (int i = 0; i < residues.length; i++) {
            if (residues[i] == 0) {
                return n.digits.length == 1 && n.digits[0] == SIEVE_PRIMES[i];
            }
        }
        int largest = SIEVE_PRIMES[SIEVE_PRIMES.length - 1];
        if (n.digits.length == 1 && (n.digits[0] & 0xffffffffL) < (long) largest * largest) {
            return true;  // no factor up to its square root
        }
        return n.millerRabin(roundsFor(n.bitLength(), certainty));
    }

    /** rounds of Miller-Rabin on this odd number above 3: base 2 first, then random bases. */
    private boolean millerRabin(int rounds) {
        BigInteger nMinusOne = subtract(ONE);
        int s = nMinusOne.getLowestSetBit();
        int[] d = nMinusOne.shiftRight(s).digits;
        Montgomery mont = new Montgomery(digits);
        int[] one = mont.one();
        int[] minusOne = BitLevel.trim(Division.subtract(digits, one));
        int n = digits.length;
        int[] x = new int[n];
        int bits = bitLength();
        Random source = null;
        for (int round = 0; round < rounds; round++) {
            int[] base;
            if (round == 0) {
                base = new int[] {2};
            } else {
                if (source == null) {
                    synchronized (SIEVE_PRIMES) {
                        if (witnessSource == null) {
                            witnessSource = new Random();
                        }
                        source = witnessSource;
                    }
                }
                BigInteger a;
                do {  // 2 <= a <= n - 2
                    a = new BigInteger(bits, source);
                } while (a.compareTo(ONE) <= 0 || a.compareTo(nMinusOne.subtract(ONE)) > 0);
                base = a.digits;
            }
            x = mont.pow(mont.toMontgomery(base), d);
            if (equalDigits(x, one) || equalDigits(x, minusOne)) {
                continue;
            }
            boolean composite = true;
            for (int r = 1; r < s; r++) {
                mont.multiply(x, x, x);
                if (equalDigits(x, minusOne)) {
                    composite = false;
                    break;
                }
                if (equalDigits(x, one)) {
                    break;  // a nontrivial square root of one
                }
            }
            if (composite) {
                return false;
            }
        }
        return true;
    }

    /** Whether the n-digit Montgomery value equals the trimmed magnitude. */
    private static boolean equalDigits(int[] x, int[] trimmed) {
        for (int i = 0; i < x.length; i++) {
            if (x[i] != (i < trimmed.length ? trimmed[i] : 0)) {
                return false;
            }
        }
        return true;
    }

    // ---- Conversions ---------------------------------------------------------------------

    /** Two's complement big-endian bytes, as few as hold the value and its sign. */
    public byte[] toByteArray() {
        int byteLength = bitLength() / 8 + 1;
        int[] twos = BitLevel.toTwos(sign, digits, (byteLength + 3) / 4 + 1);
        byte[] bytes = new byte[byteLength];
        for (int i = 0; i < byteLength; i++) {
            bytes[byteLength - 1 - i] = (byte) (twos[i >>> 2] >>> (8 * (i & 3)));
        }
        return bytes;
    }

    public int intValue() {
        int low = digits.length > 0 ? digits[0] : 0;
        return sign < 0 ? -low : low;
    }

    public long longValue() {
        long low = digits.length > 0 ? digits[0] & 0xffffffffL : 0;
        if (digits.length > 1) {
            low |= (long) digits[1] << 32;
        }
        return sign < 0 ? -low : low;
    }

    public float floatValue() {
        return Float.parseFloat(toString());
    }

    public double doubleValue() {
        return Double.parseDouble(toString());
    }

    public String toString() {
        return toString(10);
    }

    public String toString(int radix) {
        if (sign == 0) {
            return "0";
        }
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            radix = 10;
        }
        // divide by the largest power of the radix that fits a digit, group by group
        int group = 1;
        int groupFactor = radix;
        while ((long) groupFactor * radix <= Integer.MAX_VALUE) {
            groupFactor *= radix;
            group++;
        }
        int capacity = BitLevel.bitLength(digits) + 2;  // at least one char per bit
        byte[] text = new byte[capacity];  // ASCII: one byte per char
        int position = Conversion.write(digits, radix, group, groupFactor, text, capacity);
        if (sign < 0) {
            text[--position] = (byte) '-';
        }
        return new String(text, position, capacity - position);
    }

    // ---- Serialization ---------------------------------------------------------------------

    private void writeObject(ObjectOutputStream out) throws IOException {
        byte[] bytes = abs().toByteArray();
        int skip = bytes.length > 1 && bytes[0] == 0 ? 1 : 0;  // the sign byte of the two's complement form
        if (sign == 0) {
            skip = bytes.length;
        }
        byte[] m = new byte[bytes.length - skip];
        System.arraycopy(bytes, skip, m, 0, m.length);
        ObjectOutputStream.PutField fields = out.putFields();
        fields.put("signum", sign);
        fields.put("magnitude", m);
        fields.put("bitCount", -1);
        fields.put("bitLength", -1);
        fields.put("lowestSetBit", -2);
        fields.put("firstNonzeroByteNum", -2);
        out.writeFields();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = in.readFields();
        int s = fields.get("signum", -2);
        byte[] m = (byte[]) fields.get("magnitude", null);
        if (s < -1 || s > 1 || m == null) {
            throw new StreamCorruptedException("BigInteger: Invalid signum value");
        }
        int[] d = fromBytes(m);
        if ((d.length == 0) != (s == 0)) {
            throw new StreamCorruptedException("BigInteger: signum-magnitude mismatch");
        }
        // the fields are final: set them as the constructors would
        sun.misc.Unsafe unsafe = sun.misc.Unsafe.getUnsafe();
        try {
            unsafe.putObjectVolatile(this, unsafe.objectFieldOffset(BigInteger.class.getDeclaredField("digits")), d);
            unsafe.putIntVolatile(this, unsafe.objectFieldOffset(BigInteger.class.getDeclaredField("sign")), s);
        } catch (NoSuchFieldException e) {
            throw new InternalError(e.toString());
        }
    }
}
