// expected: vm
// Double.toString and Float.toString where the shortest digits are decided on a knife's edge:
// a rounding bound that is exactly an integer at the digits' precision (inside the interval for
// an even significand, outside for an odd one), a value exactly halfway between two candidates
// (the even one wins), large values whose scaled bounds are multiples of a power of five, powers
// of two (a gap below half the gap above), and the ends of the normal range. The expected file
// comes from exact rational arithmetic (the free-format algorithm on big integers).
public class ShortestDigitsEdges {
    static final long[] DOUBLES = {
        // a lower bound on an integer, even significand
        0x4352fd38c0000000L,
        // an upper bound on an integer, odd significand
        0x43400000000a66dbL, 0x436000000001071dL,
        // large values: upper and lower bounds on integers of their precision
        0x43b7843400000000L, 0x4385dc89e0000000L, 0x43790fef30000000L, 0x43756961e0000000L,
        0x437de44e80000000L, 0x439dd66680000000L, 0x437f139630000000L, 0x43c0004f07880000L,
        // halfway between two candidates
        0x42b000000011a1b0L, 0x4120009f90c00000L, 0x4130014739200000L, 0x41900005173a0000L,
        0x4100014bed800000L,
        // powers of two from small to large
        0x0010000000000000L, 0x0020000000000000L, 0x3cb0000000000000L, 0x3ff0000000000000L,
        0x4330000000000000L, 0x4340000000000000L, 0x4350000000000000L, 0x43e0000000000000L,
        0x4490000000000000L, 0x7fe0000000000000L,
        // the ends: largest subnormal, smallest normal and its neighbour, largest finite
        0x000fffffffffffffL, 0x0010000000000001L, 0x7fefffffffffffffL, 0x7feffffffffffffeL,
    };
    static final int[] FLOATS = {
        // lower bounds on integers, even significands
        0x4bbea800, 0x4c810a00, 0x4b802dc0, 0x4c00a480, 0x4c800400,
        // upper bounds on integers, odd significands
        0x4b800675, 0x4c000ab7, 0x4b800b13, 0x4c000353,
        // large values: bounds on integers of their precision
        0x4d037680, 0x4da82c00, 0x4d9be800, 0x4d8025f8, 0x4d1b0800, 0x4e073000, 0x4f1f2c00,
        // halfway between two candidates
        0x42309800, 0x44001d00, 0x42833c00,
        // powers of two and the ends of the range
        0x00800000, 0x01000000, 0x3f800000, 0x4b000000, 0x4b800000, 0x4c000000, 0x7f000000,
        0x007fffff, 0x00800001, 0x7f7fffff, 0x7f7ffffe,
    };

    public static void main(String[] args) {
        for (long bits : DOUBLES) {
            System.out.println(Long.toHexString(bits) + " " + Double.longBitsToDouble(bits));
        }
        for (int bits : FLOATS) {
            System.out.println(Integer.toHexString(bits) + " " + Float.intBitsToFloat(bits));
        }
    }
}
