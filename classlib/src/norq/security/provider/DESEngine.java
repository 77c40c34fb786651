/*
 * DES (FIPS 46-3), the building block of DESede: a 64-bit block, 16 Feistel rounds. The
 * S-boxes are folded with the P permutation into SP tables, and IP/FP run through per-byte
 * tables, all built once from the standard's tables. Key parity bits are ignored.
 */
package norq.security.provider;

final class DESEngine {
    private static final int[] IP = {
        58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
        62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
        57, 49, 41, 33, 25, 17, 9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
        61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7,
    };
    private static final int[] P = {
        16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10,
        2, 8, 24, 14, 32, 27, 3, 9, 19, 13, 30, 6, 22, 11, 4, 25,
    };
    private static final int[] PC1 = {
        57, 49, 41, 33, 25, 17, 9, 1, 58, 50, 42, 34, 26, 18,
        10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
        63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22,
        14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12, 4,
    };
    private static final int[] PC2 = {
        14, 17, 11, 24, 1, 5, 3, 28, 15, 6, 21, 10, 23, 19, 12, 4,
        26, 8, 16, 7, 27, 20, 13, 2, 41, 52, 31, 37, 47, 55, 30, 40,
        51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32,
    };
    private static final int[] SHIFTS = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
    private static final int[][] S = {
        {
            14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7,
            0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8,
            4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0,
            15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13,
        },
        {
            15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10,
            3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
            0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15,
            13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9,
        },
        {
            10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8,
            13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1,
            13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7,
            1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12,
        },
        {
            7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15,
            13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9,
            10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4,
            3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14,
        },
        {
            2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9,
            14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6,
            4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14,
            11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3,
        },
        {
            12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11,
            10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8,
            9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6,
            4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13,
        },
        {
            4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1,
            13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6,
            1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2,
            6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12,
        },
        {
            13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7,
            1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2,
            7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8,
            2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11,
        },
    };

    private static final int[][] SP = new int[8][64];
    private static final long[][] IP_TABLE = new long[8][256];
    private static final long[][] FP_TABLE = new long[8][256];

    static {
        int[] fp = new int[64];
        for (int i = 0; i < 64; i++) {
            fp[IP[i] - 1] = i + 1;
        }
        for (int box = 0; box < 8; box++) {
            for (int six = 0; six < 64; six++) {
                int row = ((six >> 4) & 2) | (six & 1);
                int col = (six >> 1) & 15;
                long out = (long) S[box][16 * row + col] << (28 - 4 * box);
                SP[box][six] = (int) permute(out, P, 32);
            }
            for (int v = 0; v < 256; v++) {
                long bits = (long) v << (56 - 8 * box);
                IP_TABLE[box][v] = permute(bits, IP, 64);
                FP_TABLE[box][v] = permute(bits, fp, 64);
            }
        }
    }

    private DESEngine() {
    }

    /** Bit i of the result (from the top) is bit table[i] (1-based, from the top) of an n-bit value. */
    private static long permute(long value, int[] table, int n) {
        long r = 0;
        for (int i = 0; i < table.length; i++) {
            r = (r << 1) | ((value >>> (n - table[i])) & 1);
        }
        return r;
    }

    /** The sixteen round keys as eight six-bit pieces each, in the order the rounds use them. */
    static int[] schedule(byte[] key, int off, boolean encrypt) {
        long cd = permute(load(key, off), PC1, 64);
        int c = (int) (cd >>> 28) & 0xfffffff;
        int d = (int) cd & 0xfffffff;
        int[] sub = new int[128];
        for (int round = 0; round < 16; round++) {
            int s = SHIFTS[round];
            c = ((c << s) | (c >>> (28 - s))) & 0xfffffff;
            d = ((d << s) | (d >>> (28 - s))) & 0xfffffff;
            long roundKey = permute(((long) c << 28) | d, PC2, 56);
            int at = 8 * (encrypt ? round : 15 - round);
            for (int j = 0; j < 8; j++) {
                sub[at + j] = (int) (roundKey >>> (42 - 6 * j)) & 63;
            }
        }
        return sub;
    }

    static long load(byte[] b, int off) {
        long v = 0;
        for (int i = 0; i < 8; i++) {
            v = (v << 8) | (b[off + i] & 0xff);
        }
        return v;
    }

    static void store(long v, byte[] b, int off) {
        for (int i = 7; i >= 0; i--) {
            b[off + i] = (byte) v;
            v >>>= 8;
        }
    }

    /** One DES pass over a block held as a long. */
    static long crypt(long block, int[] sub) {
        long v = 0;
        for (int i = 0; i < 8; i++) {
            v |= IP_TABLE[i][(int) (block >>> (56 - 8 * i)) & 0xff];
        }
        int l = (int) (v >>> 32);
        int r = (int) v;
        for (int at = 0; at < 128; at += 8) {
            // E(R): eight overlapping six-bit pieces of R rotated right by one, doubled
            int rr = (r >>> 1) | (r << 31);
            long x = ((rr & 0xffffffffL) << 32) | (rr & 0xffffffffL);
            int f = SP[0][((int) (x >>> 58) & 63) ^ sub[at]]
                    | SP[1][((int) (x >>> 54) & 63) ^ sub[at + 1]]
                    | SP[2][((int) (x >>> 50) & 63) ^ sub[at + 2]]
                    | SP[3][((int) (x >>> 46) & 63) ^ sub[at + 3]]
                    | SP[4][((int) (x >>> 42) & 63) ^ sub[at + 4]]
                    | SP[5][((int) (x >>> 38) & 63) ^ sub[at + 5]]
                    | SP[6][((int) (x >>> 34) & 63) ^ sub[at + 6]]
                    | SP[7][((int) (x >>> 30) & 63) ^ sub[at + 7]];
            int t = r;
            r = l ^ f;
            l = t;
        }
        long pre = ((r & 0xffffffffL) << 32) | (l & 0xffffffffL);
        long out = 0;
        for (int i = 0; i < 8; i++) {
            out |= FP_TABLE[i][(int) (pre >>> (56 - 8 * i)) & 0xff];
        }
        return out;
    }
}
