// expected: vm
// Double.toString and Float.toString of seeded bit patterns over every exponent: the fewest
// digits that single the value out (at least one after the point), the nearest such text when
// two fit. The host's texts have a digit more than needed for some of these values; the
// expected file was checked against shortest digits computed with exact rational arithmetic.
public class ShortestDigits {
    static long seed = 0x2545F4914F6CDD1DL;

    static long next() {
        seed = seed * 6364136223846793005L + 1442695040888963407L;
        return seed;
    }

    public static void main(String[] args) {
        for (int i = 0; i < 250; i++) {
            long bits = (next() & 0x800fffffffffffffL) | ((long) ((i * 11) % 2047) << 52);
            System.out.println(Long.toHexString(bits) + " " + Double.longBitsToDouble(bits));
        }
        for (int i = 0; i < 250; i++) {
            int bits = (int) (next() >>> 32) & 0x807fffff | ((i * 3) % 255) << 23;
            System.out.println(Integer.toHexString(bits) + " " + Float.intBitsToFloat(bits));
        }
    }
}
