import java.security.*;
import java.util.Arrays;

// SHA1PRNG: deterministic after a seed given before first use, independent of how output is requested, self-seeded otherwise; and plausibly uniform.
public class SecureRandomSeeding {
    static SecureRandom seeded(byte[] seed) throws Exception {
        SecureRandom r = SecureRandom.getInstance("SHA1PRNG");
        r.setSeed(seed);
        return r;
    }

    static byte[] next(SecureRandom r, int n) {
        byte[] b = new byte[n];
        r.nextBytes(b);
        return b;
    }

    public static void main(String[] args) throws Exception {
        byte[] seed = "a seed of some length".getBytes("US-ASCII");
        SecureRandom a = seeded(seed);
        SecureRandom b = seeded(seed);
        System.out.println("algorithm " + a.getAlgorithm() + ", provider given " + (a.getProvider() != null));
        System.out.println("same seed, same bytes: " + Arrays.equals(next(a, 100), next(b, 100)));
        System.out.println("other seed, other bytes: " + !Arrays.equals(next(seeded(seed), 40),
                next(seeded("another seed".getBytes("US-ASCII")), 40)));

        // the stream does not depend on how it is cut into requests
        SecureRandom whole = seeded(seed);
        SecureRandom cut = seeded(seed);
        byte[] all = next(whole, 61);
        byte[] pieces = new byte[61];
        int at = 0;
        for (int n : new int[] {1, 7, 20, 0, 13, 20}) {
            byte[] part = next(cut, n);
            System.arraycopy(part, 0, pieces, at, n);
            at += n;
        }
        System.out.println("requests cut differently: " + Arrays.equals(all, pieces));

        // seeding after use adds to the state
        SecureRandom plain = seeded(seed);
        SecureRandom reseeded = seeded(seed);
        next(plain, 10);
        next(reseeded, 10);
        reseeded.setSeed(new byte[] {1});
        System.out.println("seed added after use changes what follows: " + !Arrays.equals(next(plain, 30), next(reseeded, 30)));

        SecureRandom l1 = SecureRandom.getInstance("SHA1PRNG");
        SecureRandom l2 = SecureRandom.getInstance("SHA1PRNG");
        l1.setSeed(12345L);
        l2.setSeed(12345L);
        System.out.println("setSeed(long) before use is deterministic: " + (l1.nextLong() == l2.nextLong()));

        // without a seed each generator seeds itself
        SecureRandom s1 = SecureRandom.getInstance("SHA1PRNG");
        SecureRandom s2 = SecureRandom.getInstance("SHA1PRNG");
        System.out.println("self-seeded generators differ: " + !Arrays.equals(next(s1, 32), next(s2, 32))
                + ", default ones too: " + !Arrays.equals(next(new SecureRandom(), 32), next(new SecureRandom(), 32)));
        System.out.println("seed lengths " + s1.generateSeed(20).length + " " + s1.generateSeed(0).length + " "
                + SecureRandom.getSeed(16).length + ", seeds differ "
                + !Arrays.equals(s1.generateSeed(16), s1.generateSeed(16)));

        // a seeded and a self-seeded generator, each plausibly uniform over bits, bytes and bounded ints
        for (SecureRandom r : new SecureRandom[] {seeded(seed), new SecureRandom()}) {
            byte[] sample = next(r, 20000);
            int ones = 0;
            int[] histogram = new int[256];
            for (int i = 0; i < sample.length; i++) {
                ones += Integer.bitCount(sample[i] & 0xff);
                histogram[sample[i] & 0xff]++;
            }
            double chi = 0;
            double expected = sample.length / 256.0;
            for (int i = 0; i < 256; i++) {
                chi += (histogram[i] - expected) * (histogram[i] - expected) / expected;
            }
            int[] digits = new int[10];
            boolean inRange = true;
            for (int i = 0; i < 5000; i++) {
                digits[r.nextInt(10)]++;
                int bits = r.nextInt(1 << 20);
                inRange &= bits >= 0 && bits < (1 << 20);
                double d = r.nextDouble();
                inRange &= d >= 0 && d < 1;
            }
            int low = Integer.MAX_VALUE;
            int high = 0;
            for (int count : digits) {
                low = Math.min(low, count);
                high = Math.max(high, count);
            }
            System.out.println("bits set near half: " + (Math.abs(ones - 80000) < 1200) + ", bytes chi-square plausible: "
                    + (chi > 150 && chi < 380) + ", digits even: " + (low > 400 && high < 600) + ", ranges: " + inRange);
        }
        try {
            SecureRandom.getInstance("NoSuchPRNG");
        } catch (NoSuchAlgorithmException e) {
            System.out.println(e.getMessage());
        }
    }
}
