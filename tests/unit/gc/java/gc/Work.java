package gc;

/** A worker thread's load: rounds of building and checking structures. Answers the number of
 * rounds whose checks held, or -1 at the first that failed. */
public class Work {
    public static int run(int seed, int rounds) {
        for (int round = 0; round < rounds; round++) {
            int n = 20 + (seed + round) % 40;
            Node ring = Graphs.ring(n);
            Object[] array = Graphs.array(n);
            Node list = Graphs.list(n);
            Graphs.garbage(n);
            if (Graphs.ringSum(ring, n) != expectedRing(n)) return -1;
            if (Graphs.arraySum(array) != (long) n * (n - 1) / 2) return -1;
            if (Graphs.listSum(list) != (long) n * (n - 1) / 2) return -1;
        }
        return rounds;
    }

    static long expectedRing(int n) {
        long sum = 0;
        for (int i = 1; i <= n; i++) sum += i * 32L;
        return sum;
    }
}
