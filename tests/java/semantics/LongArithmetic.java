// Long arithmetic on the values where the two 32-bit halves interact: multiplication,
// addition and subtraction of every pair (carries and borrows across bit 32, MIN_VALUE, -1),
// negation, and the shifts at the counts around 32 and 64.
public class LongArithmetic {
    static final long[] VALUES = {0L, 1L, -1L, 2L, Long.MIN_VALUE, Long.MAX_VALUE, 0xFFFFFFFFL, 0x100000000L,
        0x7FFFFFFFL, 0x80000000L, -0x80000000L, 0xFFFFFFFF00000000L, 0x123456789ABCDEFL, -0x5DEECE66DL,
        6364136223846793005L};
    static final int[] COUNTS = {0, 1, 31, 32, 33, 63, 64, 65, -1};

    static String hex(long v) {
        return Long.toHexString(v);
    }

    public static void main(String[] args) {
        long check = 0;
        for (int i = 0; i < VALUES.length; i++) {
            long a = VALUES[i];
            StringBuilder line = new StringBuilder(hex(a)).append(':');
            for (int j = 0; j < VALUES.length; j++) {
                long b = VALUES[j];
                long product = a * b;
                long sum = a + b;
                long difference = a - b;
                check = check * 31 + product;
                check = check * 31 + sum;
                check = check * 31 + difference;
                if (j == i || j == 2 || j == 4 || j == 6) {
                    line.append(' ').append(hex(product)).append('/').append(hex(sum)).append('/').append(hex(difference));
                }
            }
            System.out.println(line);
            StringBuilder shifts = new StringBuilder("  -" + hex(-a) + " ~" + hex(~a));
            for (int k = 0; k < COUNTS.length; k++) {
                int n = COUNTS[k];
                shifts.append(' ').append(n).append('=').append(hex(a << n)).append(',').append(hex(a >> n)).append(',')
                        .append(hex(a >>> n));
            }
            System.out.println(shifts);
        }
        System.out.println("check " + check);
        // A running product and sum, as a loop keeps them in locals.
        long x = 1;
        long y = -1;
        for (int i = 0; i < 1000; i++) {
            x = x * 6364136223846793005L + 1442695040888963407L;
            y = (y - x) ^ (x << 13);
            y += x >>> 7;
        }
        System.out.println("loop " + hex(x) + " " + hex(y));
    }
}
