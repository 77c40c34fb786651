import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Random;

// Text of long numbers in several radices: powers, all-nines, numbers with long runs of zero
// groups inside and at the end, negative numbers and BigDecimal's plain and scientific forms.
public class BigText {
    static long hash(String s) {
        long h = 1125899906842597L;
        for (int i = 0; i < s.length(); i++) h = 31 * h + s.charAt(i);
        return h;
    }

    static void show(String name, BigInteger v) {
        for (int radix : new int[] {10, 16, 7, 36}) {
            String s = v.toString(radix);
            System.out.println(name + " r" + radix + ": " + s.length() + " " + s.substring(0, Math.min(12, s.length())) + "..."
                    + s.substring(Math.max(0, s.length() - 12)) + " " + hash(s) + " " + new BigInteger(s, radix).equals(v));
        }
    }

    public static void main(String[] args) {
        BigInteger ten = BigInteger.TEN;
        show("7^9000", BigInteger.valueOf(7).pow(9000));
        show("10^4000", ten.pow(4000));
        show("10^4000-1", ten.pow(4000).subtract(BigInteger.ONE));
        show("10^4000+1", ten.pow(4000).add(BigInteger.ONE));
        show("-(2^20000-1)", BigInteger.ONE.shiftLeft(20000).subtract(BigInteger.ONE).negate());
        show("zeros inside", ten.pow(6000).multiply(BigInteger.valueOf(123456789)).add(ten.pow(1500)).add(BigInteger.valueOf(42)));
        Random random = new Random(11);
        for (int bits : new int[] {1537, 1600, 3073, 6200, 12345, 30000}) {
            show("random " + bits, new BigInteger(bits, random).setBit(bits - 1));
        }
        BigDecimal d = new BigDecimal(BigInteger.valueOf(3).pow(7000), 2500);
        String plain = d.toPlainString();
        System.out.println("decimal " + plain.length() + " " + hash(plain) + " " + hash(d.toString()) + " " + d.negate().toString().substring(0, 20));
    }
}
