import java.security.SecureRandom;

// A SHA1PRNG seeded before its first use gives the standard generator's bytes: seeds of several
// lengths, requests of every size around the 20-byte block, seeding again after output (which
// drops the rest of the block), setSeed(long) (a zero is ignored), the derived numbers, and a
// long stream.
public class SecureRandomStreams {
    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < b.length; i++) {
            s.append(Integer.toHexString((b[i] & 0xff) | 0x100).substring(1));
        }
        return s.toString();
    }

    static SecureRandom fresh() throws Exception {
        return SecureRandom.getInstance("SHA1PRNG");
    }

    static SecureRandom seeded(byte[] seed) throws Exception {
        SecureRandom r = fresh();
        r.setSeed(seed);
        return r;
    }

    static String next(SecureRandom r, int n) {
        byte[] b = new byte[n];
        r.nextBytes(b);
        return hex(b);
    }

    static byte[] pattern(int length) {
        byte[] b = new byte[length];
        for (int i = 0; i < length; i++) {
            b[i] = (byte) (i * 37 + 11);
        }
        return b;
    }

    public static void main(String[] args) throws Exception {
        byte[][] seeds = {new byte[0], {0}, "abc".getBytes("US-ASCII"), pattern(55), pattern(56), pattern(64),
            pattern(100)};
        int[] lengths = {1, 19, 20, 21, 40, 0, 45};
        for (int i = 0; i < seeds.length; i++) {
            SecureRandom r = seeded(seeds[i]);
            System.out.println("seed of " + seeds[i].length + " bytes:");
            for (int n : lengths) {
                System.out.println("  " + n + ": " + next(r, n));
            }
        }

        byte[] abc = "abc".getBytes("US-ASCII");
        byte[] xyz = "xyz".getBytes("US-ASCII");
        SecureRandom r = seeded(abc);
        r.setSeed(xyz);
        System.out.println("two seeds before use: " + next(r, 30));
        r = seeded(abc);
        System.out.println("seed after 7 bytes: " + next(r, 7));
        r.setSeed(xyz);
        System.out.println("  then: " + next(r, 30));
        r = seeded(abc);
        System.out.println("seed after 20 bytes: " + next(r, 20));
        r.setSeed(xyz);
        System.out.println("  then: " + next(r, 30));
        r = seeded(abc);
        System.out.println("empty seed after 33 bytes: " + next(r, 33));
        r.setSeed(new byte[0]);
        System.out.println("  then: " + next(r, 30));

        long[] longSeeds = {1, 12345, -1, Long.MIN_VALUE};
        for (long seed : longSeeds) {
            r = fresh();
            r.setSeed(seed);
            System.out.println("setSeed(" + seed + "L): " + next(r, 24));
        }
        r = seeded(pattern(20));
        r.setSeed(0x0102030405060708L);
        System.out.println("setSeed(long) added to a byte seed: " + next(r, 24));
        r = fresh();
        r.setSeed(0L);
        r.setSeed(abc);
        System.out.println("setSeed(0L) before a byte seed: " + next(r, 24));
        r = seeded(abc);
        System.out.println("setSeed(0L) after " + next(r, 7) + ": ");
        r.setSeed(0L);
        System.out.println("  then: " + next(r, 24));

        r = seeded(abc);
        System.out.println("numbers: " + r.nextInt() + " " + r.nextInt(1000) + " " + r.nextLong() + " " + r.nextBoolean()
                + " " + r.nextDouble() + " " + r.nextFloat() + " " + r.nextInt(1 << 20));

        // a long stream: every byte of 100,000 folded in, and the last block
        r = seeded(pattern(32));
        byte[] big = new byte[100000];
        r.nextBytes(big);
        long fold = 0;
        for (int i = 0; i < big.length; i++) {
            fold = fold * 31 + (big[i] & 0xff);
        }
        byte[] last = new byte[20];
        System.arraycopy(big, big.length - 20, last, 0, 20);
        System.out.println("100000 bytes: fold " + Long.toHexString(fold) + ", last " + hex(last) + ", next "
                + next(r, 20));
    }
}
