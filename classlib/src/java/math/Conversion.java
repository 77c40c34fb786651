/*
 * Text of long magnitudes in a radix, divide and conquer: the magnitude is split by
 * F^(2^k) (F the largest power of the radix in an int) into halves whose texts are written
 * side by side, the lower one padded with zeros. The splits are Barrett divisions by
 * precomputed reciprocals, so their cost is that of a few (Karatsuba) products of halves
 * rather than a digit-by-digit division of the whole.
 */
package java.math;

final class Conversion {
    /** Magnitudes up to this many words are written by repeated division by F. */
    static final int SPLIT_WORDS = 48;

    private Conversion() {}

    /** Writes the magnitude's digits so that they end just before end; returns where they start. */
    static int write(int[] magnitude, int radix, int group, int groupFactor, byte[] text, int end) {
        if (magnitude.length <= SPLIT_WORDS) {
            return writeSmall(magnitude, radix, group, groupFactor, text, end);
        }
        // powers[k] = F^(2^k), up to the first whose square exceeds the magnitude
        int levels = 0;
        int[][] powers = new int[32][];
        powers[0] = new int[] {groupFactor};
        int bits = BitLevel.bitLength(magnitude);
        while (BitLevel.bitLength(powers[levels]) * 2 - 2 < bits) {
            powers[levels + 1] = Multiplication.multiply(powers[levels], powers[levels]);
            levels++;
        }
        int[][] reciprocals = new int[levels + 1][];
        return new Writer(radix, group, groupFactor, text, powers, reciprocals).write(magnitude, levels, false, end);
    }

    private static final class Writer {
        private final int radix;
        private final int group;
        private final long groupFactor;
        private final byte[] text;
        private final int[][] powers;
        private final int[][] reciprocals;

        Writer(int radix, int group, int groupFactor, byte[] text, int[][] powers, int[][] reciprocals) {
            this.radix = radix;
            this.group = group;
            this.groupFactor = groupFactor;
            this.text = text;
            this.powers = powers;
            this.reciprocals = reciprocals;
        }

        /**
         * Writes x (below F^(2^(level+1))) ending before end; padded, it takes exactly
         * group * 2^(level+1) digits. Returns the start of what was written.
         */
        int write(int[] x, int level, boolean padded, int end) {
            int start;
            if (x.length <= SPLIT_WORDS || level < 0) {
                start = writeSmall(x, radix, group, groupFactor, text, end);
            } else {
                int[][] qr = divide(x, level);
                int half = group << level;
                start = write(qr[1], level - 1, true, end);
                if (qr[0].length != 0 || padded) {
                    start = write(qr[0], level - 1, padded, end - half);
                } else {
                    while (start < end - 1 && text[start] == '0') {
                        start++;  // no upper half: the lower one's leading zeros go
                    }
                }
            }
            if (padded) {
                int width = group << (level + 1);
                while (start > end - width) {
                    text[--start] = '0';
                }
            }
            return start;
        }

        /** {x / P, x % P} for P = powers[level] and x < P^2, by Barrett reduction. */
        private int[][] divide(int[] x, int level) {
            int[] p = powers[level];
            int m = BitLevel.bitLength(p);
            if (reciprocals[level] == null) {
                reciprocals[level] = reciprocal(p, m);
            }
            // q = floor(floor(x / 2^(m-1)) * mu / 2^(m+1)) is at most two below x / P.
            int[] q = BitLevel.shiftRight(Multiplication.multiply(BitLevel.shiftRight(x, m - 1), reciprocals[level]), m + 1);
            int[] r = Division.subtract(x, Multiplication.multiply(q, p));
            while (Division.compare(r, p) >= 0) {
                r = Division.subtract(r, p);
                q = Division.add(q, ONE);
            }
            return new int[][] {q, r};
        }
    }

    /** Repeated division by F in one array, least significant group first. */
static int writeSmall(int[] x, int radix, int group, long groupFactor, byte[] text, int end) {
        int[] rest = x.clone();
        int used = rest.length;
        int position = end;
        while (used != 0) {
            long remainder = 0;
            for (int i = used - 1; i >= 0; i--) {
                long current = (remainder << 32) | (rest[i] & 0xffffffffL);  // remainder < F < 2^31
                long q = current / groupFactor;
                remainder = current - q * groupFactor;
                rest[i] = (int) q;
            }
            while (used != 0 && rest[used - 1] == 0) {
                used--;
            }
            int chunk = (int) remainder;
            for (int i = 0; i < group && (chunk != 0 || used != 0); i++) {
                text[--position] = (byte) Character.forDigit(chunk % radix, radix);
                chunk /= radix;
            }
        }
        return position;
    }

    private static final int[] ONE = {1};

    /**
     * floor(2^(2m) / p) for p of m bits. Newton: a reciprocal of p's upper half, scaled, is
     * refined once (r + r (2^(2m) - p r) / 2^(2m)), which doubles its correct bits, then
     * corrected by single steps.
     */
    static int[] reciprocal(int[] p, int m) {
        if (m <= SPLIT_WORDS * 32) {
            return Division.divideAndRemainder(BitLevel.shiftLeft(ONE, 2 * m), p)[0];
        }
        int h = (m + 1) / 2 + 32;
        int[] upper = BitLevel.shiftRight(p, m - h);
        int[] r = BitLevel.shiftLeft(reciprocal(upper, h), m - h);
        int[] power = BitLevel.shiftLeft(ONE, 2 * m);
        int[] pr = Multiplication.multiply(p, r);
        if (Division.compare(power, pr) >= 0) {
            int[] e = Division.subtract(power, pr);
            r = Division.add(r, BitLevel.shiftRight(Multiplication.multiply(r, e), 2 * m));
        } else {
            int[] e = Division.subtract(pr, power);
            r = Division.subtract(r, BitLevel.shiftRight(Multiplication.multiply(r, e), 2 * m));
        }
        // power - p r in [0, p): at most a few steps either way
        pr = Multiplication.multiply(p, r);
        while (Division.compare(pr, power) > 0) {
            r = Division.subtract(r, ONE);
            pr = Division.subtract(pr, p);
        }
        int[] rest = Division.subtract(power, pr);
        while (Division.compare(rest, p) >= 0) {
            r = Division.add(r, ONE);
            rest = Division.subtract(rest, p);
        }
        return r;
    }
}
