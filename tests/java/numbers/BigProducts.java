import java.math.BigInteger;
import java.util.Random;
import java.util.zip.CRC32;

// Products, squares and powers of seeded numbers of 4,000 to 200,000 bits (balanced and
// unbalanced, around the sizes where multiplication splits its operands), checked modulo a prime,
// and long texts in radixes 10, 36 and 7 parsed and printed again. Each value is shown by its bit
// length and the CRC-32 of its bytes.
public class BigProducts {
    static Random random = new Random(20061217L);

    static String show(BigInteger v) {
        byte[] bytes = v.toByteArray();
        CRC32 crc = new CRC32();
        crc.update(bytes, 0, bytes.length);
        return v.signum() + "/" + v.bitLength() + "/" + Long.toHexString(crc.getValue());
    }

    static final BigInteger PRIME = BigInteger.valueOf(2305843009213693951L);  // 2^61 - 1

    static BigInteger residue(BigInteger v) {
        return v.mod(PRIME);
    }

    static BigInteger operand(int bits) {
        BigInteger v = new BigInteger(bits, random).setBit(bits - 1);
        return random.nextBoolean() ? v.negate() : v;
    }

    static String text(int length, int radix) {
        char[] c = new char[length];
        for (int i = 0; i < length; i++) {
            c[i] = Character.forDigit(i == 0 ? 1 + random.nextInt(radix - 1) : random.nextInt(radix), radix);
        }
        return new String(c);
    }

    public static void main(String[] args) {
        int[][] sizes = {
            {4095, 4096}, {4097, 4097}, {4100, 8200}, {9000, 9000}, {40000, 40000}, {40000, 5000},
            {130000, 3000}, {70001, 60000}, {200000, 100000},
        };
        for (int i = 0; i < sizes.length; i++) {
            BigInteger a = operand(sizes[i][0]);
            BigInteger b = operand(sizes[i][1]);
            BigInteger p = a.multiply(b);
            System.out.println(sizes[i][0] + "x" + sizes[i][1] + " " + show(p) + " "
                    + residue(p).equals(residue(a).multiply(residue(b)).mod(PRIME)) + " " + p.equals(b.multiply(a)));
        }
        int[] squares = {4096, 20000, 70000};
        for (int i = 0; i < squares.length; i++) {
            BigInteger a = operand(squares[i]);
            BigInteger s = a.multiply(a);
            System.out.println("square " + squares[i] + " " + show(s) + " " + s.equals(a.multiply(new BigInteger(a.toByteArray()))));
        }
        BigInteger c = operand(3000);
        System.out.println("pow " + show(c.pow(7)) + " " + show(c.pow(40)) + " " + show(c.shiftLeft(100).pow(9)));
        // texts: leading zeros, a sign, and lengths past the splitting of the digit groups
        String[] texts = {text(1000, 10), "-000000" + text(20000, 10), text(60000, 10)};
        for (int i = 0; i < texts.length; i++) {
            BigInteger v = new BigInteger(texts[i]);
            String again = texts[i].length() <= 1000 ? v.abs().toString() : "";
            System.out.println("decimal " + texts[i].length() + " " + show(v) + " "
                    + (texts[i].length() <= 1000 ? String.valueOf(texts[i].endsWith(again)) : "-"));
        }
        String t36 = text(20000, 36);
        String t7 = text(20000, 7);
        String s36 = text(2000, 36);
        System.out.println("radix 36 " + show(new BigInteger(t36, 36)) + " " + new BigInteger(s36, 36).toString(36).equals(s36));
        System.out.println("radix 7 " + show(new BigInteger("+" + t7, 7)));
        System.out.println("decimal again " + show(new BigInteger(texts[2])));
    }
}
