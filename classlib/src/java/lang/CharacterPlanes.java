/*
 * The character properties of the supplementary code points (U+10000..U+10FFFF), looked up
 * by binary search in the runs of CharacterPlaneData, which the build writes from the Unicode
 * data. The basic plane never comes here: Character answers it from the VM's tables.
 */
package java.lang;

final class CharacterPlanes {
    private CharacterPlanes() {}

    // Layout of a run's properties word; the generator writes the same bits.
    private static final int TYPE_MASK = 0x1F;
    private static final int DIRECTION_SHIFT = 5;
    private static final int MIRRORED = 1 << 10;
    private static final int KIND_SHIFT = 11;
    private static final int KIND_DIGIT = 1;
    private static final int KIND_NUMBER = 2;
    private static final int KIND_OTHER = 3;

    /** First code point, properties and value of each run, ascending by first code point. */
    private static final int[] FIRST;
    private static final int[] PROPERTIES;
    private static final int[] VALUE;

    static {
        int count = 0;
        for (String chunk : CharacterPlaneData.RUNS) {
            count += chunk.length();
        }
        int runs = count / 6;
        FIRST = new int[runs];
        PROPERTIES = new int[runs];
        VALUE = new int[runs];
        int n = 0;
        for (String chunk : CharacterPlaneData.RUNS) {
            for (int i = 0; i < chunk.length(); i += 6, n++) {
                FIRST[n] = decode(chunk, i);
                PROPERTIES[n] = decode(chunk, i + 2);
                VALUE[n] = decode(chunk, i + 4);
            }
        }
    }

    /** Two chars of 15 bits each, offset by 0x100. */
    private static int decode(String s, int at) {
        return (s.charAt(at) - 0x100) << 15 | (s.charAt(at + 1) - 0x100);
    }

    /** Index of the run holding a supplementary code point. */
    private static int run(int codePoint) {
        int low = 0;
        int high = FIRST.length - 1;
        while (low < high) {
            int middle = (low + high + 1) >>> 1;
            if (FIRST[middle] <= codePoint) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return low;
    }

    static int type(int codePoint) {
        return PROPERTIES[run(codePoint)] & TYPE_MASK;
    }

    /** -1 for an unassigned code point. */
    static int directionality(int codePoint) {
        return ((PROPERTIES[run(codePoint)] >> DIRECTION_SHIFT) & 0x1F) - 1;
    }

    static boolean isMirrored(int codePoint) {
        return (PROPERTIES[run(codePoint)] & MIRRORED) != 0;
    }

    /** The decimal digit value, or -1. */
    static int digitValue(int codePoint) {
        int r = run(codePoint);
        return PROPERTIES[r] >> KIND_SHIFT == KIND_DIGIT ? VALUE[r] + codePoint - FIRST[r] : -1;
    }

    /** -1 without a numeric value, -2 for one that is no non-negative int. */
    static int numericValue(int codePoint) {
        int r = run(codePoint);
        switch (PROPERTIES[r] >> KIND_SHIFT) {
            case KIND_DIGIT:
                return VALUE[r] + codePoint - FIRST[r];
            case KIND_NUMBER:
                return VALUE[r];
            case KIND_OTHER:
                return -2;
            default:
                return -1;
        }
    }

    static int toUpperCase(int codePoint) {
        int r = run(codePoint);
        return PROPERTIES[r] >> KIND_SHIFT == 0 ? codePoint + (VALUE[r] << 2 >> 17) : codePoint;
    }

    static int toLowerCase(int codePoint) {
        int r = run(codePoint);
        return PROPERTIES[r] >> KIND_SHIFT == 0 ? codePoint + (VALUE[r] << 17 >> 17) : codePoint;
    }
}
